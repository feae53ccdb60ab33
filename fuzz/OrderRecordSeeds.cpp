// Writes a few valid order-update records into a folder, as seeds for order_record_fuzz.
#include "Vevirir/tests/Orders/OrderRecordWriter.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  auto write = [&](const std::string& name, const vevirir::test_support::OrderRecordWriter& w) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(w.bytes.data()), static_cast<std::streamsize>(w.bytes.size()));
  };
  write("option-order", vevirir::test_support::sampleOptionOrderRecord());
  write("stock-order", vevirir::test_support::sampleStockOrderRecord());
  write("all-nul", vevirir::test_support::OrderRecordWriter());
  auto amo = vevirir::test_support::sampleStockOrderRecord();
  amo.text(697, 15, "O-Pending").text(116, 10, "SLM").text(114, 1, "B").text(677, 20, "BO");
  write("amo-bracket", amo);
  auto longer = vevirir::test_support::sampleOptionOrderRecord();
  longer.bytes.resize(1024, 0x20);
  write("longer", longer);
  return 0;
}
