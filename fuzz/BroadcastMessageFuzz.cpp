// Parses arbitrary bytes as one price-broadcast message. Any crash, sanitizer report or broken invariant is a bug:
// every model comes from a whole packet inside the message, and only kinds with a reader are handed on.
#include "Razeve/LivePrice/BroadcastHeader.h"
#include "Razeve/LivePrice/ScripDataHolder.h"
#include "Razeve/LivePrice/StockDataParser.h"
#include "platform/networking/Logger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

class CheckingDelegate final : public razeve::StockDataParserDelegate {
public:
  void stockDataReceived(std::shared_ptr<const razeve::StockModelBuildable> result, const std::string& scripID,
                         std::int64_t exchangeCode) override {
    if (!result || exchangeCode < 0 || exchangeCode > 127 || scripID.empty()) {
      std::abort();
    }
    const auto kind = result->packetIdentifier();
    if (kind == razeve::StockHeaderPacket::broadcast || kind == razeve::StockHeaderPacket::marketDepth ||
        kind == razeve::StockHeaderPacket::initialRequest) {
      std::abort();
    }
    (void)result->debugDescription();
    auto& holder = holders[scripID];
    holder.addValueFor(kind, std::move(result));
    (void)holder.ltpDiff();
    (void)holder.indexHeader();
    ++models;
  }
  void partiallyParsedHeaders() override { ++notices; }

  std::map<std::string, razeve::ScripDataHolder> holders;
  std::size_t models = 0;
  int notices = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = [] {
    networking::Logger::setSinkForTesting([](networking::LogType, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::span<const std::uint8_t> message(bytes, size);
  auto delegate = std::make_shared<CheckingDelegate>();
  razeve::StockDataParser parser;
  parser.setDelegate(delegate);
  parser.constructResponseModels(message);
  // Each model took a header and at least one payload byte; at most one notice per message.
  if (delegate->models * (razeve::BroadcastHeader::totalSizeInBytes() + 1) > size || delegate->notices > 1) {
    std::abort();
  }
  // Every reader on the raw bytes as a payload.
  for (std::int8_t code = 0; code < 40; ++code) {
    if (auto model = razeve::makeStockModel(code, message)) {
      (void)model->debugDescription();
    }
  }
  if (auto header = razeve::BroadcastHeader::fromData(message)) {
    if (header->nextPacketLength < 0 || header->msgCode < 0 || header->exchangeCode < 0) {
      std::abort();
    }
    (void)header->debugDescription();
  }
  return 0;
}
