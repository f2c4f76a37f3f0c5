// The commands of `wire`, which turns a record's bytes into JSON and back and lists the server interface; apart
// from main() so that tests run them on strings.
#pragma once
#include <iosfwd>
#include <string>

namespace WireTool {

inline constexpr int kDefaultVersion = 2510;

// Each returns the exit status: 0, or 1 after a message on `err`.
// RECORD is a record's name, or ConfigFile<Row> for a table file of rows of a record type (its fields after the
// file's presence byte).
// Reads a record's fields (no presence byte) from `in` and prints them as a JSON object.
int Decode(const std::string& record, int version, std::istream& in, std::ostream& out, std::ostream& err);
// Reads a JSON object from `in` and writes the record's fields (no presence byte); fields left out are zero.
int Encode(const std::string& record, int version, std::istream& in, std::ostream& out, std::ostream& err);
// One JSON line for each remote function, then one for each push.
int Calls(std::ostream& out);

}  // namespace WireTool
