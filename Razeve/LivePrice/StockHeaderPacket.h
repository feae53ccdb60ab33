// What the broadcast feed's packet readers share: the packet kinds with their message codes, the reader
// interface with its little-endian field readers, the receiver of decoded packets and the feed's error.
#pragma once

#include "Vevirir/Common/RawValue.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace razeve {

/// Packet kinds; the raw value (the case name) is the key under which a scrip's holder files a packet.
enum class StockHeaderPacket {
  trade,
  ohlc,
  index,
  prevClose,
  topBid,
  maximumBuyingPrice,
  price,
  circuitBreaker,
  initialRequest,
  marketDepth,
  broadcast,
  marketStatus,
  fiftyTwoHighLow,
};

std::string_view rawValue(StockHeaderPacket kind);
/// The message code of a kind; 0 for `marketDepth` and `broadcast`, which have none.
std::int8_t packetIdentifier(StockHeaderPacket kind);
/// The kind whose message code is `code`, or nothing.
std::optional<StockHeaderPacket> fromMessageCode(std::int64_t code);

/// A packet model built from a packet's payload (the bytes after the 11-byte header).
class StockModelBuildable {
public:
  virtual ~StockModelBuildable() = default;
  virtual StockHeaderPacket packetIdentifier() const = 0;
  virtual std::string debugDescription() const = 0;

  /// The bytes of one field of type T cut from `arr` at `startIndex`, with the index of its last byte.
  struct ByteRun {
    std::span<const std::uint8_t> bytes;
    std::int64_t lastIndex = 0;
  };
  /// Nothing unless startIndex < last index < arr.size(), with last index = startIndex + sizeof(T) - 1 (so a
  /// one-byte field cannot be cut this way).
  template <class T>
  static std::optional<ByteRun> arrayBasedOn(std::int64_t startIndex, std::span<const std::uint8_t> arr) {
    const std::int64_t lastIndex = startIndex + static_cast<std::int64_t>(sizeof(T)) - 1;
    if (startIndex < 0 || startIndex >= lastIndex || lastIndex >= static_cast<std::int64_t>(arr.size())) {
      return std::nullopt;
    }
    return ByteRun{arr.subspan(static_cast<std::size_t>(startIndex), sizeof(T)), lastIndex};
  }
  /// The first sizeof(T) bytes of `run` as a little-endian T (floats bit for bit); a shorter run leaves the
  /// field unchanged.
  template <class T>
  static void initializeValueFrom(std::span<const std::uint8_t> run, T& variable) {
    static_assert(std::is_arithmetic_v<T>);
    if (run.size() < sizeof(T)) {
      return;
    }
    using Bits =
        std::conditional_t<sizeof(T) == 1, std::uint8_t,
                           std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                              std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      bits |= static_cast<Bits>(static_cast<Bits>(run[i]) << (8 * i));
    }
    variable = std::bit_cast<T>(bits);
  }

  /// Reads fields one after another, each starting after the last byte of the one before; `ok` turns false at
  /// the first field that does not fit and stays false.
  class FieldCursor {
  public:
    explicit FieldCursor(std::span<const std::uint8_t> arr, std::int64_t startIndex = 0)
        : arr_(arr), index_(startIndex) {}
    template <class T>
    FieldCursor& read(T& field) {
      if (!ok) {
        return *this;
      }
      const auto run = arrayBasedOn<T>(index_, arr_);
      if (!run) {
        ok = false;
        return *this;
      }
      initializeValueFrom(run->bytes, field);
      index_ = run->lastIndex + 1;
      return *this;
    }
    bool ok = true;

  private:
    std::span<const std::uint8_t> arr_;
    std::int64_t index_;
  };

protected:
  StockModelBuildable() = default;
  StockModelBuildable(const StockModelBuildable&) = default;
  StockModelBuildable& operator=(const StockModelBuildable&) = default;
};

/// Receives decoded packets with the scrip id (decimal text) and exchange code of their header.
class StockDataReceiveable {
public:
  virtual ~StockDataReceiveable() = default;
  virtual void stockDataReceived(std::shared_ptr<const StockModelBuildable> result, const std::string& scripID,
                                 std::int64_t exchangeCode) = 0;
};

/// The feed's error.
class StockDataBuilderError : public std::exception {
public:
  enum class Kind {
    bridgedError,
    failedToInitialise,
    couldNotConstructRequest,
    couldNotConstructResponse,
    attempingToReinitialise,
  };

  explicit StockDataBuilderError(Kind kind) : kind_(kind) {}
  /// Carries the description of an error of the layer below.
  static StockDataBuilderError bridgedError(std::string description) {
    StockDataBuilderError error(Kind::bridgedError);
    error.description_ = std::move(description);
    return error;
  }

  Kind kind() const { return kind_; }
  /// The carried text for `bridgedError`, else the case name.
  std::string localizedDescription() const;
  const char* what() const noexcept override;

  friend bool operator==(const StockDataBuilderError& a, const StockDataBuilderError& b) {
    return a.kind_ == b.kind_ && a.description_ == b.description_;
  }

private:
  Kind kind_;
  std::string description_;
};

/// A float as the packets' debug texts write it: the shortest text that reads back as the same float, whole
/// values with one fraction zero ("101.5", "100.0").
std::string floatDescription(float value);

} // namespace razeve

namespace vevirir {
/// The kind whose case name is exactly `raw`.
template <>
std::optional<razeve::StockHeaderPacket> fromRawValue<razeve::StockHeaderPacket>(std::string_view raw);
} // namespace vevirir
