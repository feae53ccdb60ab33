// Writes a few order replies into a folder, as seeds for json_decoder_fuzz: every member the fuzz target's record
// reads, members it skips, escapes, numbers of each form and one reply with a fault in a skipped member.
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  auto write = [&](const std::string& name, const std::string& json) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << json;
  };
  write("full-order",
        R"({"status":"success","data":[{"order_no":"1120240718","quantity":10,"leg_no":1,"price":2501.5,"amo":false,)"
        R"("txn_type":"B","fills":[{"price":2501.5,"qty":4,"time":"10:15:12"},{"qty":6}],"grid":[[1,null],[]],)"
        R"("tags":{"src":"app","note":"\"quoted\" \u20b9 \ud83d\ude00"},"extra":{"a":[true,null,-0.5e-3]},)"
        R"("blob":"aGVsbG8=","price_text":2501.50,"meta":null}]})");
  write("skipped-members",
        R"({"remarks":"","data":[{"order_no":"2","unused":[1e5,-0,{"k":[[],{}]}],"txn_type":"S","expiry":null}]})");
  write("fault-in-skipped-member", R"({"data":[{"order_no":"3","unused":[tru, -01, "\x"]}]})");
  write("top-level-scalar", " 1.25E+2 ");
  return 0;
}
