/*
 * Hands the members of the shop records to a FieldWalker and enters the record types in a
 * RecordRegistry. Each call in a Fields method passes a text key and the member itself, and the
 * name of the call (Byte, Int32, String, List and so on) picks the treatment. The walker meets the
 * fields in call order, so key, call and order together form the layout of a record. A derived
 * record reaches its inherited fields by calling the base's Fields itself. RegisterShopRecords has
 * one Add line for every record defined here.
 */
#include "model/ShopRecords.h"
#include "model/ItemRecords.h"

// Several int32_t members go through f.Byte, and goodRank through f.Int16, so the call rather than
// the member's type sets the width to respect. For costType the largest code in MallConst is 112,
// which fits in a byte even if it is signed.
void Mall::Fields(FieldWalker& f) {
  f.Int32("mallId", mallId);
  f.String("name", name);
  f.Int32("cost", cost);
  f.Byte("costType", costType);
  f.Byte("discount", discount);
  f.Byte("buyType", buyType);
  f.Int32("goodsId", goodsId);
  f.Int32("num", num);
  f.String("giftContent", giftContent);
  // A nested record sits among flat fields here. Moving it would shift labelType and its
  // successors for a walker that works by position.
  f.Record("tinyAwardConfig", tinyAwardConfig);
  f.Byte("labelType", labelType);
  f.Byte("limitType", limitType);
  f.Int32("limitNum", limitNum);
  f.Byte("goodType", goodType);
  f.Int16("goodRank", goodRank);
  f.Int32("buyNum", buyNum);
  f.Bool("hasLimitTime", hasLimitTime);
  f.Int64("limitStartTime", limitStartTime);
  f.Int64("limitEndTime", limitEndTime);
  f.Int32("limitVIP", limitVIP);
  f.Int32("display", display);
}

void MallConst::Fields(FieldWalker&) {}

void MallTimeLimit::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("cost", cost);
  f.Int32("costType", costType);
  // Text here, while Mall and GoodsExchange pass the same key as an Int32, so the key alone does
  // not settle the type.
  f.String("goodsId", goodsId);
  f.Int64("startTime", startTime);
  f.Int64("endTime", endTime);
}

void MallRole::Fields(FieldWalker& f) {
  f.Int32("roleId", roleId);
  f.Int32("mallId", mallId);
  f.Int32("price", price);
  f.Int32("sort", sort);
  f.Int32("display", display);
}

void RoleGarmentMallConf::Fields(FieldWalker& f) {
  f.Int32("garmentId", garmentId);
  f.Int32("mallId", mallId);
  f.Int32("rmb", rmb);
  f.Int32("diamond", diamond);
  f.Int32("display", display);
}

void MallRefresh::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int64("refreshTime", refreshTime);
  f.String("mallIds", mallIds);
}

void MallRefreshConfig::Fields(FieldWalker& f) {
  f.Int32("mallId", mallId);
  f.Int32("mallType", mallType);
  f.Int32("freeRate", freeRate);
  f.Int32("diamondRate", diamondRate);
}

void MallH5::Fields(FieldWalker&) {}

// A class with its own MB_RECORD needs its own Fields definition, even if it only forwards. MallH5
// visits nothing, so neither does this; a field added to MallH5 would show up here and in
// PlayerMallSale.
void MallSale::Fields(FieldWalker& f) { MallH5::Fields(f); }

void PlayerMallSale::Fields(FieldWalker& f) { MallH5::Fields(f); }

void FuncMall::Fields(FieldWalker& f) {
  f.String("name", name);
  f.Int32("buyType", buyType);
  f.Int32("price", price);
  f.String("extra", extra);
}

void PriceConst::Fields(FieldWalker&) {}

void GoodsExchange::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("goodsId", goodsId);
  f.Int32("number", number);
  f.String("content", content);
  f.List("geList", geList);
}

void GoodsStrFormat::Fields(FieldWalker& f) {
  f.Int32("type", type);
  f.Int32("itemId", itemId);
  f.Int32("num", num);
}

void MagicShop::Fields(FieldWalker& f) {
  f.Int64("normalCountdown", normalCountdown);
  f.Byte("normalTimes", normalTimes);
  f.Byte("normalTotal", normalTotal);
  f.Int64("premiumCountdown", premiumCountdown);
  f.Int32("normalExchange", normalExchange);
  f.Int32("premiumExchange", premiumExchange);
}

void MagicShopNew::Fields(FieldWalker& f) {
  // The base goes first: the walker meets the six MagicShop fields, normalCountdown to
  // premiumExchange, and then pools.
  MagicShop::Fields(f);
  f.List("pools", pools);
}

void PickPool::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("poolField", poolField);
  f.Int32("poolType", poolType);
  f.String("poolName", poolName);
  f.Int32("priceOne", priceOne);
  f.Int32("priceTen", priceTen);
  f.Int32("ticket", ticket);
  f.Int64("startTime", startTime);
  f.Int64("endTime", endTime);
  f.String("info", info);
}

void MagicShopConfig::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("goodId", goodId);
  f.Int32("goodNum", goodNum);
  f.Int32("type", type);
  f.Int32("normalOne", normalOne);
  f.Int32("normalTen", normalTen);
  f.Int32("premiumOne", premiumOne);
  f.Int32("premiumTen", premiumTen);
  f.Bool("isRule", isRule);
  f.Int32("rarity", rarity);
}

void MagicShopConfigNew::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("shopId", shopId);
  f.Int32("goodId", goodId);
  f.String("goodName", goodName);
  f.Int32("goodNum", goodNum);
  f.Int32("type", type);
  f.Int32("weight", weight);
  f.Int64("startTime", startTime);
  f.Int64("endTime", endTime);
  f.String("info", info);
}

// A new record needs its class, its Fields definition and an Add line here; the compiler does not
// notice when the Add line is left out.
void RegisterShopRecords(RecordRegistry& registry) {
  registry.Add<Mall>();
  registry.Add<MallConst>();
  registry.Add<MallTimeLimit>();
  registry.Add<MallRole>();
  registry.Add<RoleGarmentMallConf>();
  registry.Add<MallRefresh>();
  registry.Add<MallRefreshConfig>();
  registry.Add<MallH5>();
  registry.Add<MallSale>();
  registry.Add<PlayerMallSale>();
  registry.Add<FuncMall>();
  registry.Add<PriceConst>();
  registry.Add<GoodsExchange>();
  registry.Add<GoodsStrFormat>();
  registry.Add<MagicShop>();
  registry.Add<MagicShopNew>();
  registry.Add<PickPool>();
  registry.Add<MagicShopConfig>();
  registry.Add<MagicShopConfigNew>();
}
