// wire: a record's bytes to JSON and back, and the list of the server's functions and pushes.
//   wire decode RECORD [--version N] < bytes      wire encode RECORD [--version N] < json      wire calls
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "wire/WireTool.h"

int main(int argc, char** argv) {
  CLI::App app{"Turns a record's wire bytes into JSON and back, and lists the remote functions and pushes."};
  app.require_subcommand(1);
  std::string record;
  int version = WireTool::kDefaultVersion;

  auto* decode = app.add_subcommand("decode", "record fields on standard input to a JSON object");
  decode->add_option("RECORD", record, "record name")->required();
  decode->add_option("--version", version, "protocol version (default 2510)");
  auto* encode = app.add_subcommand("encode", "a JSON object on standard input to the record's fields");
  encode->add_option("RECORD", record, "record name")->required();
  encode->add_option("--version", version, "protocol version (default 2510)");
  auto* calls = app.add_subcommand("calls", "one JSON line a remote function and a push");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 1;
  }
  std::ios::sync_with_stdio(false);
  if (decode->parsed()) return WireTool::Decode(record, version, std::cin, std::cout, std::cerr);
  if (encode->parsed()) {
    std::freopen(nullptr, "wb", stdout);
    return WireTool::Encode(record, version, std::cin, std::cout, std::cerr);
  }
  if (calls->parsed()) return WireTool::Calls(std::cout);
  return 1;
}
