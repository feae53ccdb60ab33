#include "Vevirir/UserProfile/EQPanResponseModel.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONValue.h"
#include "platform/foundation/StringUtils.h"

#include <vector>

namespace vevirir {

namespace {

// A string member of `object`; anything else (missing, null, another type) is absent.
std::optional<std::string> textAt(const foundation::JSONValue* object, std::string_view key) {
  const foundation::JSONValue* value = object ? object->find(key) : nullptr;
  const std::string* text = value ? value->stringValue() : nullptr;
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

// The text cut into user-perceived characters. A cut between code points is a character boundary when the two
// sides hold as many characters as the whole.
std::vector<std::string_view> characters(std::string_view text) {
  using foundation::string_format::graphemeCount;
  std::vector<std::string_view> out;
  std::size_t start = 0;
  std::size_t left = graphemeCount(text);
  for (std::size_t cut = 1; cut <= text.size() && left > 0; ++cut) {
    if (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
      continue;
    }
    const std::string_view piece = text.substr(start, cut - start);
    if (graphemeCount(piece) == 1 && graphemeCount(text.substr(cut)) == left - 1) {
      out.push_back(piece);
      start = cut;
      --left;
    }
  }
  if (start < text.size()) {
    out.push_back(text.substr(start));
  }
  return out;
}

} // namespace

EQPanResponseModel EQPanResponseModel::decode(foundation::SingleValueDecodingContainer& c) {
  const foundation::JSONValue top = c.decodeJSONValue();
  EQPanResponseModel m;
  if (!top.objectValue()) {
    return m;
  }
  const foundation::JSONValue* personal = top.find("personal");
  if (personal && personal->objectValue()) {
    m.mobile = textAt(personal, "mobile");
    m.dob = textAt(personal, "dob");
    m.gender = textAt(personal, "gender");
    m.email = textAt(personal, "email");
  }
  m.panNumber = textAt(&top, "panNumber");
  return m;
}

std::string EQPanResponseModel::getDisplayPan() const {
  if (!panNumber) {
    return "-";
  }
  std::string out;
  const auto pieces = characters(*panNumber);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    out += i < 6 ? std::string_view("*") : pieces[i];
  }
  return out;
}

std::string EQPanResponseModel::getDisplayMobile() const {
  if (!mobile) {
    return "--- --- ----";
  }
  std::string out;
  const auto pieces = characters(*mobile);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i == 3 || i == 6) {
      out += ' ';
    }
    out += pieces[i];
  }
  return out;
}

std::string EQPanResponseModel::getDisplayDob() const {
  return dob.value_or("-- -- --");
}

std::string EQPanResponseModel::getDisplayGender() const {
  return gender.value_or("-");
}

std::string EQPanResponseModel::getDisplayEmail() const {
  return email.value_or("_");
}

} // namespace vevirir
