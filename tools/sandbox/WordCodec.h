// Values of a remote function or push written from JSON and read back to JSON by the wire words of their types
// ("int32", "list of Award", "Player"), for the calls a script sets up or checks by name alone.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Message.h"
#include "net/codec/ReceiveMsg.h"

namespace WordCodec {

// Appends the values of the JSON array `json`, one for each word, in the object encoding; throws WireError when
// the array does not fit the words.
void Write(Message& out, const std::vector<std::string>& words, std::string_view json);
// Reads one value for each word and gives them as one JSON array.
std::string Read(ReceiveMsg& in, const std::vector<std::string>& words);

// The words of a declared function's arguments or reply, or of a push; false when nothing declares the name.
bool ArgumentWords(std::string_view function, std::vector<std::string>& words);
bool ReplyWords(std::string_view function, std::vector<std::string>& words);
bool PushWords(std::string_view push, std::vector<std::string>& words);

}  // namespace WordCodec
