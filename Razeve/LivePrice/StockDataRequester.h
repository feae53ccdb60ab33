// Subscription packets of 1,109 bytes, one per key of a subscribe or unsubscribe request: the 83-byte request
// header, exchange code, index code, script count, watch-list name and 50 identifier slots of 20 bytes.
#pragma once

#include "Razeve/LivePrice/RequestEncoding.h"
#include "Razeve/LivePrice/StockRequestType.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

namespace razeve {

/// What the feed's socket managers do with requests.
class RequestHandleable {
public:
  virtual ~RequestHandleable() = default;
  virtual bool canHandleRequest(const StockRequestType& type) const = 0;
  virtual void handleRequestType(const StockRequestType& type) = 0;
};

class StockDataRequesterDelegate {
public:
  virtual ~StockDataRequesterDelegate() = default;
  /// One packet, or nothing when none could be made.
  virtual void packetConstructed(const std::optional<Bytes>& data) = 0;
};

class StockDataRequestable : public RequestHandleable {
public:
  /// Held weakly.
  virtual std::shared_ptr<StockDataRequesterDelegate> delegate() const = 0;
  virtual void setDelegate(std::weak_ptr<StockDataRequesterDelegate> delegate) = 0;
};

/// One subscription packet.
class ScriptHeader final : public StockModelRequestable {
public:
  static constexpr std::size_t packetSize = 1109;

  ScriptHeader(std::int8_t exchangeCode, std::int32_t indexCode, std::int8_t scriptCount,
               std::string_view watchListName, const std::vector<std::string>& scriptsToWatch, Bytes connectionHeader);

  std::optional<Bytes> generateData() const override;
  /// The 50 slots for the identifiers in order (the first 50), or nothing for none.
  static std::optional<Bytes> constructScriptArray(const std::vector<std::string>& setScripts);

  Bytes connectionHeader;
  std::int8_t exchangeCode;
  std::int32_t indexCode;
  std::int8_t scriptCount;
  std::optional<Bytes> watchListName;
  std::optional<Bytes> arrScripts;
};

class StockDataRequester final : public StockDataRequestable {
public:
  StockDataRequester() = default;

  std::shared_ptr<StockDataRequesterDelegate> delegate() const override { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<StockDataRequesterDelegate> delegate) override { delegate_ = std::move(delegate); }

  /// True for the six subscription requests.
  bool canHandleRequest(const StockRequestType& type) const override;
  /// Hands the delegate one packet per key (in the set's order); one nothing for a request without a code.
  void handleRequestType(const StockRequestType& type) override;

private:
  std::weak_ptr<StockDataRequesterDelegate> delegate_;
};

} // namespace razeve
