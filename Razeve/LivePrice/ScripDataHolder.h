// The newest packet of each kind for one scrip, shared by reference between the price cache and every update
// that carries it, with typed readers and the change of the last price against the previous close.
#pragma once

#include "Razeve/LivePrice/StockHeaderPacket.h"
#include "Razeve/SharedUI/NumberStyles.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/Mutex.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <string>

namespace razeve {

class TradeHeader;
class PreviousCloseHeader;
class IndexHeader;
class CircuitBreakerHeader;

class ScripDataHolder {
public:
  using Packet = std::shared_ptr<const StockModelBuildable>;

  ScripDataHolder() = default;
  virtual ~ScripDataHolder() = default;

  /// Files `value` under its kind's text, replacing the packet of that kind; other kinds are untouched.
  virtual void addValueFor(StockHeaderPacket identifier, Packet value);
  /// The packet filed under the kind when it is a `Model`, else nothing.
  template <class Model>
  std::shared_ptr<const Model> fetchValueFor(StockHeaderPacket identifier) const {
    return std::dynamic_pointer_cast<const Model>(packetFor(identifier));
  }
  /// The packet filed under the kind, whatever its type.
  Packet packetFor(StockHeaderPacket identifier) const;

  /// The filed packets keyed by their kind's text ("trade", "prevClose", ...): a copy, later filings do not change it.
  std::map<std::string, Packet, std::less<>> dictData() const;
  /// Files each packet under the kind its key names, replacing what is filed under those kinds; a key that names no
  /// kind is left out.
  void setDictData(const std::map<std::string, Packet, std::less<>>& packets);

  std::shared_ptr<const TradeHeader> tradeHeader() const;
  std::shared_ptr<const PreviousCloseHeader> pCloseHeader() const;
  std::shared_ptr<const IndexHeader> indexHeader() const;
  std::shared_ptr<const CircuitBreakerHeader> circuitLimitHeader() const;

  /// Last traded price of the trade packet.
  std::optional<foundation::Decimal> ltp() const;
  /// Previous close of the previous-close packet.
  std::optional<foundation::Decimal> pClose() const;
  /// The change from the previous close to the last price; a zero change when the previous close is 0; nothing
  /// without both packets.
  std::optional<NumberStyles::Diff<foundation::Decimal>> ltpDiff() const;

private:
  static constexpr std::size_t kindCount = static_cast<std::size_t>(StockHeaderPacket::fiftyTwoHighLow) + 1;

  /// One slot per kind: a packet is filed and read on every update, so the lock is held only to swap or copy a
  /// pointer, and the replaced packet is released after it.
  mutable foundation::Mutex mutex_;
  std::array<Packet, kindCount> slots_ DUDUV_GUARDED_BY(mutex_);
};

/// The scrip key in an object cache: equal to another key only when that one is a key over the same type with an
/// equal value; hashes as its key.
class CacheObject {
public:
  virtual ~CacheObject() = default;
  virtual std::size_t hash() const = 0;
  virtual bool isEqual(const CacheObject* other) const = 0;
};

template <class Key>
class CustomKey final : public CacheObject {
public:
  explicit CustomKey(Key key) : key(std::move(key)) {}
  std::size_t hash() const override { return std::hash<Key>()(key); }
  bool isEqual(const CacheObject* other) const override {
    const auto* same = dynamic_cast<const CustomKey<Key>*>(other);
    return same != nullptr && same->key == key;
  }
  const Key key;
};

/// A cached value that is never discarded. Access marks are one flag, not a count.
template <class Value>
class CustomValue final : public CacheObject {
public:
  explicit CustomValue(Value value) : value(std::move(value)) {}
  std::size_t hash() const override { return reinterpret_cast<std::uintptr_t>(this); }
  bool isEqual(const CacheObject* other) const override { return other == this; }

  bool beginContentAccess() {
    bool expected = false;
    return isBeingAccessed_.compare_exchange_strong(expected, true);
  }
  void endContentAccess() { isBeingAccessed_ = false; }
  void discardContentIfPossible() {}
  bool isContentDiscarded() const { return false; }

  const Value value;

private:
  std::atomic<bool> isBeingAccessed_{false};
};

} // namespace razeve
