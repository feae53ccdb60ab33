#include "Razeve/LivePrice/StockDataRequester.h"

#include "Razeve/LivePrice/SocketConstants.h"
#include "platform/networking/APIClient.h"

namespace razeve {

ScriptHeader::ScriptHeader(std::int8_t exchangeCode, std::int32_t indexCode, std::int8_t scriptCount,
                           std::string_view watchListName, const std::vector<std::string>& scriptsToWatch,
                           Bytes connectionHeader)
    : connectionHeader(std::move(connectionHeader)), exchangeCode(exchangeCode), indexCode(indexCode),
      scriptCount(scriptCount), watchListName(dataFrom(watchListName, SocketConstants::Requester::scriptSize)),
      arrScripts(constructScriptArray(scriptsToWatch)) {}

std::optional<Bytes> ScriptHeader::constructScriptArray(const std::vector<std::string>& setScripts) {
  if (setScripts.empty()) {
    return std::nullopt;
  }
  Bytes out;
  out.reserve(
      static_cast<std::size_t>(SocketConstants::Requester::scriptSetSize * SocketConstants::Requester::scriptSize));
  for (std::size_t i = 0; i < static_cast<std::size_t>(SocketConstants::Requester::scriptSetSize); ++i) {
    const std::string_view id = i < setScripts.size() ? std::string_view(setScripts[i]) : std::string_view();
    auto field = dataFrom(id, SocketConstants::Requester::scriptSize);
    if (!field) {
      return std::nullopt;
    }
    out.insert(out.end(), field->begin(), field->end());
  }
  return out;
}

std::optional<Bytes> ScriptHeader::generateData() const {
  if (!watchListName || !arrScripts) {
    return std::nullopt;
  }
  Bytes out = connectionHeader;
  out.reserve(out.size() + 6 + watchListName->size() + arrScripts->size());
  appendLittleEndian(out, exchangeCode);
  appendLittleEndian(out, indexCode);
  appendLittleEndian(out, scriptCount);
  out.insert(out.end(), watchListName->begin(), watchListName->end());
  out.insert(out.end(), arrScripts->begin(), arrScripts->end());
  return out;
}

bool StockDataRequester::canHandleRequest(const StockRequestType& type) const {
  return type.requestCode().has_value();
}

void StockDataRequester::handleRequestType(const StockRequestType& type) {
  const auto d = delegate();
  const auto code = type.requestCode();
  if (!code) {
    if (d) {
      d->packetConstructed(std::nullopt);
    }
    return;
  }
  std::vector<StockRequestDataModel> keys;
  if (const auto* set = type.keys()) {
    keys.assign(set->begin(), set->end());
  } else if (const auto* key = type.key()) {
    keys.push_back(*key);
  }
  const auto userMeta = networking::APIClient::getUserMeta();
  const std::string clientID = userMeta ? std::to_string(userMeta->userID) : std::string();
  const auto header =
      InitialRequestHeader::make(*code, static_cast<std::uint16_t>(ScriptHeader::packetSize), clientID, "");
  const auto headerBytes = header ? header->generateData() : std::nullopt;
  if (!headerBytes) {
    if (d) {
      d->packetConstructed(std::nullopt);
    }
    return;
  }
  for (const auto& key : keys) {
    const ScriptHeader packet(key.requestType.requestCode(), type.indexCode(), 1, type.watchlistName(),
                              {key.stockSecurityID}, *headerBytes);
    const auto bytes = packet.generateData();
    if (auto current = delegate()) {
      current->packetConstructed(bytes);
    }
  }
}

} // namespace razeve
