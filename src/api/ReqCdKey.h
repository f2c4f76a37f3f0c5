// ReqCdKey: the server calls of gift codes (handler "CdKeyHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class Award;

class ReqCdKey : public AbsRequest {
 public:
  static constexpr Remote<"G:CdKeyHandler.exchange", Args<std::string>, Reply<List<Award>>> kExchange{};

  void Exchange(Callback<std::vector<Ptr<Award>>> callback, const std::string& code);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
