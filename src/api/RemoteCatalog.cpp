/*
 * Collects remote functions and pushes into one list without repeats and prints it as JSON lines.
 * The request classes' Declare methods feed AddFunction and AddPush through Declarations::Add, and
 * CallLines later walks the finished list from All(). Both adders append at the end, so the lines
 * keep the order of first declaration.
 */
#include "api/RemoteCatalog.h"

#include <stdexcept>

namespace {

void Quoted(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    // The backslash goes in ahead of the character it escapes: a"b is written as "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

void QuotedList(std::string& out, const std::vector<std::string>& words) {
  out += '[';
  for (size_t i = 0; i < words.size(); ++i) {
    // No separator before the first word, so an empty list comes out as [] and two words as
    // ["int32", "bool"].
    if (i) out += ", ";
    Quoted(out, words[i]);
  }
  out += ']';
}

}  // namespace

void Declarations::AddFunction(RemoteInfo info) {
  for (const auto& known : functions_) {
    if (known.function != info.function) continue;
    // An identical repeat is dropped and the first entry keeps its place; only a repeat with other
    // types throws.
    if (known == info) return;
    throw std::logic_error("remote function declared twice with different types: " + info.function);
  }
  functions_.push_back(std::move(info));
}

void Declarations::AddPush(PushInfo info) {
  for (const auto& known : pushes_) {
    if (known.push != info.push) continue;
    if (known == info) return;
    throw std::logic_error("push declared twice with different types: " + info.push);
  }
  pushes_.push_back(std::move(info));
}

std::string RemoteCatalog::FunctionLine(const RemoteInfo& info) {
  std::string out = "{\"function\": ";
  Quoted(out, info.function);
  out += ", \"arguments\": ";
  QuotedList(out, info.arguments);
  out += ", \"reply\": ";
  QuotedList(out, info.reply);
  out += '}';
  return out;
}

std::string RemoteCatalog::PushLine(const PushInfo& info) {
  std::string out = "{\"push\": ";
  Quoted(out, info.push);
  out += ", \"reply\": ";
  QuotedList(out, info.reply);
  out += '}';
  return out;
}

std::vector<std::string> RemoteCatalog::CallLines() {
  const Declarations& all = All();
  std::vector<std::string> lines;
  lines.reserve(all.Functions().size() + all.Pushes().size());
  for (const auto& f : all.Functions()) lines.push_back(FunctionLine(f));
  for (const auto& p : all.Pushes()) lines.push_back(PushLine(p));
  return lines;
}
