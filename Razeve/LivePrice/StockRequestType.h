// Every request a screen or the feed makes of the two feed sockets, and the records around them.
#pragma once

#include "Razeve/LivePrice/StockRequestDataModel.h"

#include <memory>
#include <unordered_set>
#include <variant>

namespace razeve {

class ScripDataHolder;

using StockRequestKeys = std::unordered_set<StockRequestDataModel>;

class StockRequestType {
public:
  enum class Kind {
    addScrips,
    addMBPScrip,
    addIndices,
    deleteScrips,
    deleteMBPScrip,
    deleteIndices,
    fetchOrders,
    stopOrderBroadcast,
    stopWatchlistBroadcast,
  };

  static StockRequestType addScrips(StockRequestKeys keys) { return {Kind::addScrips, std::move(keys)}; }
  static StockRequestType addMBPScrip(StockRequestDataModel key) { return {Kind::addMBPScrip, std::move(key)}; }
  static StockRequestType addIndices(StockRequestKeys keys) { return {Kind::addIndices, std::move(keys)}; }
  static StockRequestType deleteScrips(StockRequestKeys keys) { return {Kind::deleteScrips, std::move(keys)}; }
  static StockRequestType deleteMBPScrip(StockRequestDataModel key) { return {Kind::deleteMBPScrip, std::move(key)}; }
  static StockRequestType deleteIndices(StockRequestKeys keys) { return {Kind::deleteIndices, std::move(keys)}; }
  static StockRequestType fetchOrders() { return {Kind::fetchOrders, std::monostate()}; }
  static StockRequestType stopOrderBroadcast() { return {Kind::stopOrderBroadcast, std::monostate()}; }
  static StockRequestType stopWatchlistBroadcast() { return {Kind::stopWatchlistBroadcast, std::monostate()}; }

  Kind kind() const { return kind_; }
  /// The keys of the four set kinds; null for the others.
  const StockRequestKeys* keys() const { return std::get_if<StockRequestKeys>(&payload_); }
  /// The key of the two market-depth kinds; null for the others.
  const StockRequestDataModel* key() const { return std::get_if<StockRequestDataModel>(&payload_); }

  /// 12, 23, 24, 13, 25, 28 for the six subscription kinds; nothing for the other three.
  std::optional<std::int8_t> requestCode() const;
  std::int32_t indexCode() const { return -1; }
  std::string watchlistName() const { return {}; }
  /// The line under which the request is logged.
  std::string description() const;
  /// An add request and the delete request of the same payload hash alike (though they are not equal); a set
  /// hashes whatever the order its keys were inserted in.
  std::size_t hashValue() const;

  friend bool operator==(const StockRequestType&, const StockRequestType&) = default;

private:
  using Payload = std::variant<std::monostate, StockRequestKeys, StockRequestDataModel>;
  StockRequestType(Kind kind, Payload payload) : kind_(kind), payload_(std::move(payload)) {}
  Kind kind_;
  Payload payload_;
};

/// The keys to subscribe and to unsubscribe when the scrips on a screen change.
struct SubscriptionManagerResultModel {
  StockRequestKeys stocksToSubscribe;
  StockRequestKeys stocksToUnsubscribe;
};

/// One update for a screen: the scrip's holder, shared with the price cache.
struct StockManagerDataModel {
  std::string scripID;
  std::shared_ptr<ScripDataHolder> data;
  std::int64_t exchangeCode = 0;
};

} // namespace razeve

template <>
struct std::hash<razeve::StockRequestType> {
  std::size_t operator()(const razeve::StockRequestType& value) const noexcept { return value.hashValue(); }
};
