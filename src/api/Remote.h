// Remote and Push: the one declaration of a remote function (its name, argument types and reply types) and of a
// server push (its name and value types). The request classes, the stand-in server's handlers and the tools all
// take their types from it, so a call, a handler or a listing that disagrees with its declaration does not compile.
//
//   static constexpr Remote<"G:PackHandler.sold", Args<int32_t, int32_t>, Reply<bool>> kSold{};
//   static constexpr Remote<"G:PackHandler.use", Args<int32_t, int32_t>, Reply<List<UseEffect>>> kUse{};
//   static constexpr Push<"pushServerMsg", Reply<int32_t, std::string>> kServerMsg{};
//
// Words of a declaration: int32_t, int64_t, bool, std::string, a record class R and List<T>. The values that travel
// are the same scalars, Ptr<R> (empty for an absent record) and std::vector of the element's value. This header
// stays light (records may be incomplete); encoding, decoding and descriptions are in RemoteCodec.h.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"

// A string literal as a template argument.
template <size_t N>
struct FixedName {
  char text[N]{};
  constexpr FixedName(const char (&s)[N]) { std::copy_n(s, N, text); }
  constexpr std::string_view View() const { return {text, N - 1}; }
};

template <class... Words>
struct Args {};
template <class... Words>
struct Reply {};
template <class Word>
struct List {};

// The value that carries a declaration word.
template <class Word>
struct HeldOf {
  using type = Ptr<Word>;  // a record
};
template <>
struct HeldOf<int32_t> {
  using type = int32_t;
};
template <>
struct HeldOf<int64_t> {
  using type = int64_t;
};
template <>
struct HeldOf<bool> {
  using type = bool;
};
template <>
struct HeldOf<std::string> {
  using type = std::string;
};
template <class Word>
struct HeldOf<List<Word>> {
  using type = std::vector<typename HeldOf<Word>::type>;
};
template <class Word>
using Held = typename HeldOf<Word>::type;

template <FixedName Name, class ArgList, class ReplyList>
struct Remote;

template <FixedName Name, class... A, class... R>
struct Remote<Name, Args<A...>, Reply<R...>> {
  static constexpr bool kIsPush = false;
  static constexpr std::string_view kName = Name.View();
  using Arguments = std::tuple<Held<A>...>;
  using Results = std::tuple<Held<R>...>;
  using Callback = ::Callback<Held<R>...>;
};

template <FixedName Name, class ReplyList>
struct Push;

template <FixedName Name, class... R>
struct Push<Name, Reply<R...>> {
  static constexpr bool kIsPush = true;
  static constexpr std::string_view kName = Name.View();
  using Results = std::tuple<Held<R>...>;
  using Callback = ::Callback<Held<R>...>;
};

// A declaration as the tools list it: the name and the wire words of its types ("int32", "list of Award", "Player").
struct RemoteInfo {
  std::string function;
  std::vector<std::string> arguments;
  std::vector<std::string> reply;
  bool operator==(const RemoteInfo&) const = default;
};
struct PushInfo {
  std::string push;
  std::vector<std::string> reply;
  bool operator==(const PushInfo&) const = default;
};

// Every declaration of the server interface, in the order the classes declare them. Declaring a function twice is
// harmless when both agree and an error when they differ.
class Declarations {
 public:
  template <class... D>
  void Add(const D&...);  // RemoteCodec.h

  void AddFunction(RemoteInfo info);
  void AddPush(PushInfo info);
  const std::vector<RemoteInfo>& Functions() const { return functions_; }
  const std::vector<PushInfo>& Pushes() const { return pushes_; }

 private:
  std::vector<RemoteInfo> functions_;
  std::vector<PushInfo> pushes_;
};
