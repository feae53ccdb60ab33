// Writes order-update records as the order socket sends them, for tests, fuzz seeds and benchmarks.
#pragma once

#include "platform/foundation/Data.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vevirir::test_support {

class OrderRecordWriter {
public:
  explicit OrderRecordWriter(std::size_t size = 920) : bytes(size, 0) {}

  // The text's bytes at `offset`, the rest of the field left NUL-filled.
  OrderRecordWriter& text(std::size_t offset, std::size_t width, std::string_view value) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), width, 0);
    std::copy_n(value.begin(), std::min(width, value.size()), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return *this;
  }
  OrderRecordWriter& u16(std::size_t offset, std::uint16_t value) { return little(offset, value, 2); }
  OrderRecordWriter& u32(std::size_t offset, std::uint32_t value) { return little(offset, value, 4); }
  OrderRecordWriter& f64(std::size_t offset, double value) {
    return little(offset, std::bit_cast<std::uint64_t>(value), 8);
  }
  OrderRecordWriter& byte(std::size_t offset, std::uint8_t value) {
    bytes[offset] = value;
    return *this;
  }

  foundation::Data data() const { return foundation::Data(bytes); }

  std::vector<std::uint8_t> bytes;

private:
  OrderRecordWriter& little(std::size_t offset, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
      bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return *this;
  }
};

// A part-traded intraday buy of an index option with every slot filled.
inline OrderRecordWriter sampleOptionOrderRecord() {
  OrderRecordWriter w;
  w.text(4, 6, "NSE")
      .text(10, 1, "D")
      .text(12, 12, "43521")
      .text(54, 30, "1100000012345678")
      .text(84, 30, "112308123456")
      .text(114, 1, "I")
      .text(115, 1, "B")
      .text(116, 10, "LMT")
      .text(126, 5, "DAY")
      .u32(140, 30'000)
      .u32(144, 70'000)
      .u32(148, 40'000)
      .f64(152, 101.5)
      .f64(160, 100.25)
      .u16(168, 3)
      .f64(180, 101.45)
      .f64(188, 5)
      .text(206, 1, "N")
      .text(219, 20, "2024-03-15 09:15:02")
      .text(239, 20, "2024-03-15 09:15:05")
      .text(283, 4, "NL")
      .text(287, 300, "Partly traded at the exchange")
      .u16(588, 2)
      .u32(648, 7)
      .text(677, 20, "INTRADAY")
      .text(697, 15, "Part-Traded")
      .u32(712, 50)
      .text(748, 20, "2024-03-28")
      .text(768, 5, "CE")
      .text(773, 37, "NIFTY 28 MAR 21500 CE")
      .text(851, 50, "OPTIDX")
      .f64(904, 101.6)
      .f64(912, 0.05);
  return w;
}

// A delivery sell of a stock on BSE (its scrip name fills the option type's last bytes, so no option type).
inline OrderRecordWriter sampleStockOrderRecord() {
  OrderRecordWriter w;
  w.text(4, 6, "BSE")
      .text(10, 1, "E")
      .text(12, 12, "500325")
      .text(54, 30, "1700000000123")
      .text(84, 30, "212308000042")
      .text(114, 1, "C")
      .text(115, 1, "S")
      .text(116, 10, "MKT")
      .text(126, 5, "IOC")
      .u32(144, 12)
      .u32(148, 12)
      .f64(152, 2950.75)
      .f64(180, 2950.75)
      .text(219, 20, "2024-03-15 10:01:00")
      .text(239, 20, "2024-03-15 10:01:01")
      .text(283, 4, "NL")
      .text(677, 20, "CNC")
      .text(697, 15, "Traded")
      .u32(712, 1)
      .text(770, 40, "RELIANCE INDUSTRIES")
      .text(851, 50, "EQUITY")
      .f64(904, 2951)
      .f64(912, 0.05);
  return w;
}

} // namespace vevirir::test_support
