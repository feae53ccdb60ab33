// The 11-byte header that opens every packet of a broadcast message.
#pragma once

#include "Razeve/LivePrice/StockHeaderPacket.h"

namespace razeve {

/// Wire layout: byte 0 exchange code, bytes 1-4 scrip id (u32 LE), bytes 5-8 second id (u32 LE), byte 9 length
/// of the whole packet (header included), byte 10 message code. The one-byte fields read 0..127; a byte above 127
/// reads as 0, so no packet is longer than 127 bytes.
class BroadcastHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t totalSizeInBytes() { return 11; }

  /// The header of the first 11 bytes; nothing for fewer. Extra bytes are ignored.
  static std::optional<BroadcastHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::broadcast; }
  std::string debugDescription() const override;
  /// The name of the kind for `msgCode`, or "Unknown".
  std::string debugMessageCodeDesc() const;

  std::int8_t exchangeCode = 0;
  std::uint32_t scriptIDOne = 0;
  std::uint32_t scriptIDTwo = 0;
  std::int8_t nextPacketLength = 0;
  std::int8_t msgCode = 0;
};

} // namespace razeve
