#include "Razeve/LivePrice/BroadcastHeader.h"

#include "Razeve/SharedUI/NumberConversions.h"

namespace razeve {

std::optional<BroadcastHeader> BroadcastHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < totalSizeInBytes()) {
    return std::nullopt;
  }
  BroadcastHeader h;
  h.exchangeCode = safeConvert<std::int8_t>(data[0]);
  FieldCursor cursor(data, 1);
  cursor.read(h.scriptIDOne).read(h.scriptIDTwo);
  if (!cursor.ok) {
    return std::nullopt;
  }
  h.nextPacketLength = safeConvert<std::int8_t>(data[9]);
  h.msgCode = safeConvert<std::int8_t>(data[10]);
  return h;
}

std::string BroadcastHeader::debugMessageCodeDesc() const {
  const auto kind = fromMessageCode(msgCode);
  return kind ? std::string(rawValue(*kind)) : std::string("Unknown");
}

std::string BroadcastHeader::debugDescription() const {
  const std::string desc = debugMessageCodeDesc();
  const std::string code = std::to_string(msgCode);
  const std::string id = std::to_string(scriptIDOne);
  std::string pad1(desc.size() < 18 ? 18 - desc.size() : 0, ' ');
  if (code.size() != 2) {
    pad1 += ' ';
  }
  const std::string pad2(id.size() < 10 ? 10 - id.size() : 0, ' ');
  return "BroadcastHeader  | msgCode: " + code + " - " + desc + pad1 + "|" + " ScripId1: " + id + pad2 + "| " +
         " Exchange: " + std::to_string(exchangeCode) + "    | " + " ScripId2: " + std::to_string(scriptIDTwo) +
         "     | " + " length: " + std::to_string(nextPacketLength);
}

} // namespace razeve
