#include "platform/ui/Font.h"

#include "platform/ui/internal/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <map>
#include <pango/pangofc-fontmap.h>

namespace ui {

using internal::FaceInfo;

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const FaceInfo>, std::less<>> faces;
};

Registry& registry() {
  static Registry r;
  return r;
}

int pangoStretch(int fcWidth) {
  static constexpr int widths[] = {50, 63, 75, 87, 100, 113, 125, 150, 200};
  int best = 0;
  for (int i = 1; i < 9; ++i) {
    if (std::abs(widths[i] - fcWidth) < std::abs(widths[best] - fcWidth)) {
      best = i;
    }
  }
  return best; // PangoStretch counts from ultra-condensed = 0
}

std::shared_ptr<const FaceInfo> faceFromPattern(FcPattern* p) {
  FcChar8* ps = nullptr;
  FcChar8* family = nullptr;
  if (FcPatternGetString(p, FC_POSTSCRIPT_NAME, 0, &ps) != FcResultMatch ||
      FcPatternGetString(p, FC_FAMILY, 0, &family) != FcResultMatch) {
    return nullptr;
  }
  auto face = std::make_shared<FaceInfo>();
  face->postscriptName = reinterpret_cast<const char*>(ps);
  face->family = reinterpret_cast<const char*>(family);
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
  FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(p, FC_SLANT, 0, &slant);
  FcPatternGetInteger(p, FC_WIDTH, 0, &width);
  face->weight = FcWeightToOpenType(weight);
  face->style = slant == FC_SLANT_ITALIC    ? PANGO_STYLE_ITALIC
                : slant == FC_SLANT_OBLIQUE ? PANGO_STYLE_OBLIQUE
                                            : PANGO_STYLE_NORMAL;
  face->stretch = pangoStretch(width);
  return face;
}

void addFace(std::shared_ptr<const FaceInfo> face) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.faces[face->postscriptName] = std::move(face);
}

std::shared_ptr<const FaceInfo> systemFace(FontWeight weight) {
  static const auto faces = [] {
    static constexpr const char* names[] = {".SFUI-Ultralight", ".SFUI-Thin",   ".SFUI-Light",
                                            ".SFUI-Regular",    ".SFUI-Medium", ".SFUI-Semibold",
                                            ".SFUI-Bold",       ".SFUI-Heavy",  ".SFUI-Black"};
    static constexpr int weights[] = {200, 100, 300, 400, 500, 600, 700, 800, 900};
    std::vector<std::shared_ptr<const FaceInfo>> v;
    for (int i = 0; i < 9; ++i) {
      auto f = std::make_shared<FaceInfo>();
      f->postscriptName = names[i];
      f->family = "Roboto";
      f->weight = weights[i];
      f->system = true;
      v.push_back(std::move(f));
    }
    return v;
  }();
  return faces[static_cast<std::size_t>(weight)];
}

struct Metrics {
  Float ascender, descender, leading, capHeight, xHeight;
};

// Metrics scale linearly with size, so they are measured once per face at 1000 points.
Metrics metricsFor(const FaceInfo& face) {
  static std::map<std::string, Metrics> cache;
  std::lock_guard lock(internal::textMutex());
  const auto found = cache.find(face.postscriptName);
  if (found != cache.end()) {
    return found->second;
  }
  constexpr Float size = 1000;
  PangoContext* context = internal::sharedContext();
  PangoFontDescription* desc = internal::newDescription(face, size);
  PangoFont* font = pango_context_load_font(context, desc);
  Metrics m{};
  if (font) {
    PangoFontMetrics* fm = pango_font_get_metrics(font, nullptr);
    m.ascender = static_cast<Float>(pango_font_metrics_get_ascent(fm)) / PANGO_SCALE;
    m.descender = -static_cast<Float>(pango_font_metrics_get_descent(fm)) / PANGO_SCALE;
    const Float height = static_cast<Float>(pango_font_metrics_get_height(fm)) / PANGO_SCALE;
    m.leading = std::max<Float>(0, height - (m.ascender - m.descender));
    pango_font_metrics_unref(fm);
    hb_font_t* hb = pango_font_get_hb_font(font);
    int xScale = 0, yScale = 0;
    hb_font_get_scale(hb, &xScale, &yScale);
    hb_position_t cap = 0, x = 0;
    const Float perUnit = yScale != 0 ? size / yScale : 0;
    if (hb_ot_metrics_get_position(hb, HB_OT_METRICS_TAG_CAP_HEIGHT, &cap)) {
      m.capHeight = cap * perUnit;
    } else {
      m.capHeight = m.ascender * 0.7;
    }
    if (hb_ot_metrics_get_position(hb, HB_OT_METRICS_TAG_X_HEIGHT, &x)) {
      m.xHeight = x * perUnit;
    } else {
      m.xHeight = m.ascender * 0.5;
    }
    g_object_unref(font);
  }
  pango_font_description_free(desc);
  cache.emplace(face.postscriptName, m);
  return m;
}

void notifyFontMapChanged() {
  std::lock_guard lock(internal::textMutex());
  PangoFontMap* map = pango_context_get_font_map(internal::sharedContext());
  if (PANGO_IS_FC_FONT_MAP(map)) {
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
  }
  pango_context_changed(internal::sharedContext());
}

// Muli is published today as Mulish (the same design under its new name): a "Muli-…" face the system lacks is
// registered under the Muli name, drawn with the installed Mulish face of the same weight and slant.
bool registerMulishAs(std::string_view muliName) {
  static constexpr std::pair<std::string_view, std::pair<int, bool>> styles[] = {
      {"Muli-Light", {300, false}}, {"Muli-Regular", {400, false}},   {"Muli-SemiBold", {600, false}},
      {"Muli-Bold", {700, false}},  {"Muli-ExtraBold", {800, false}}, {"Muli-Italic", {400, true}}};
  const auto style =
      std::find_if(std::begin(styles), std::end(styles), [&](const auto& s) { return s.first == muliName; });
  if (style == std::end(styles)) {
    return false;
  }
  const auto [weight, italic] = style->second;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_POSTSCRIPT_NAME, FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  std::shared_ptr<FaceInfo> match;
  for (int i = 0; set && i < set->nfont && !match; ++i) {
    auto face = faceFromPattern(set->fonts[i]);
    if (face && std::string_view(face->family).starts_with("Mulish") && face->weight == weight &&
        (face->style != PANGO_STYLE_NORMAL) == italic) {
      match = std::make_shared<FaceInfo>(*face);
    }
  }
  if (set) {
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (!match) {
    return false;
  }
  match->postscriptName = std::string(muliName);
  addFace(std::move(match));
  return true;
}

} // namespace

std::optional<Font> Font::named(std::string_view name, Float size) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto it = r.faces.find(name);
  if (it == r.faces.end()) {
    return std::nullopt;
  }
  return Font(it->second, size);
}

Font Font::systemFont(Float size, FontWeight weight) {
  return Font(systemFace(weight), size);
}
Font Font::boldSystemFont(Float size) {
  return systemFont(size, FontWeight::bold);
}

Font Font::namedOrFallback(std::string_view name, Float size) {
  if (auto f = named(name, size)) {
    return *f;
  }
  return fallback();
}

const std::string& Font::fontName() const {
  return face_->postscriptName;
}
const std::string& Font::familyName() const {
  static const std::string system = ".SF UI Text";
  return face_->system ? system : face_->family;
}
bool Font::isSystemFont() const {
  return face_->system;
}
Font Font::withSize(Float size) const {
  return Font(face_, size);
}

Float Font::ascender() const {
  return metricsFor(*face_).ascender * size_ / 1000;
}
Float Font::descender() const {
  return metricsFor(*face_).descender * size_ / 1000;
}
Float Font::leading() const {
  return metricsFor(*face_).leading * size_ / 1000;
}
Float Font::lineHeight() const {
  return ascender() - descender() + leading();
}
Float Font::capHeight() const {
  return metricsFor(*face_).capHeight * size_ / 1000;
}
Float Font::xHeight() const {
  return metricsFor(*face_).xHeight * size_ / 1000;
}

bool Font::operator==(const Font& o) const {
  return face_->postscriptName == o.face_->postscriptName && size_ == o.size_;
}

std::vector<std::string> FontRegistry::registerFontFile(const std::filesystem::path& file) {
  std::vector<std::string> added;
  const auto* path = reinterpret_cast<const FcChar8*>(file.c_str());
  int count = 0;
  for (int id = 0; id < std::max(count, 1); ++id) {
    FcPattern* p = FcFreeTypeQuery(path, static_cast<unsigned>(id), nullptr, &count);
    if (!p) {
      break;
    }
    if (auto face = faceFromPattern(p)) {
      added.push_back(face->postscriptName);
      addFace(std::move(face));
    }
    FcPatternDestroy(p);
  }
  if (!added.empty()) {
    FcConfigAppFontAddFile(FcConfigGetCurrent(), path);
    notifyFontMapChanged();
  }
  return added;
}

bool FontRegistry::registerInstalledFace(std::string_view postscriptName) {
  const std::string name(postscriptName);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_POSTSCRIPT_NAME, FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  bool found = false;
  if (set) {
    for (int i = 0; i < set->nfont && !found; ++i) {
      if (auto face = faceFromPattern(set->fonts[i]); face && face->postscriptName == name) {
        addFace(std::move(face));
        found = true;
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

std::vector<std::string> FontRegistry::registerAppFaces() {
  static constexpr const char* names[] = {"Lato-Regular",
                                          "Lato-Bold",
                                          "Lato-Light",
                                          "RobotoCondensed-Regular",
                                          "RobotoCondensed-Bold",
                                          "RobotoCondensed-Light",
                                          "Muli-Light",
                                          "Muli-Regular",
                                          "Muli-Bold",
                                          "Muli-SemiBold",
                                          "Muli-ExtraBold",
                                          "Muli-Italic"};
  std::vector<std::string> added;
  for (const char* n : names) {
    if (registerInstalledFace(n) || registerMulishAs(n)) {
      added.emplace_back(n);
    }
  }
  return added;
}

bool FontRegistry::isRegistered(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.faces.find(name) != r.faces.end();
}

std::vector<std::string> FontRegistry::registeredNames() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> v;
  for (const auto& [name, face] : r.faces) {
    v.push_back(name);
  }
  return v;
}

void FontRegistry::resetForTesting() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.faces.clear();
}

Float FontMetrics::scaledValue(Float value, ContentSizeCategory category) {
  // Body text size per category; large (17) is the default.
  static constexpr Float body[] = {17, 14, 15, 16, 17, 19, 21, 23, 28, 33, 40, 47, 53};
  return value * body[static_cast<std::size_t>(category)] / 17;
}

Font FontMetrics::scaledFont(const Font& font, ContentSizeCategory category) {
  Font scaled = font.withSize(scaledValue(font.pointSize(), category));
  scaled.textStyle_ = FontTextStyle::body;
  scaled.unscaledSize_ = font.pointSize();
  return scaled;
}

Font Font::scaledForContentSizeCategory(ContentSizeCategory category) const {
  if (!textStyle_) {
    return *this;
  }
  return FontMetrics::scaledFont(withSize(unscaledPointSize()), category);
}

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool isSystemFamily(std::string_view family) {
  for (std::string_view n : {"system-ui", "-apple-system", "sans-serif", ".SF UI Text", "Roboto"}) {
    if (equalsIgnoringCase(family, n)) {
      return true;
    }
  }
  return false;
}

} // namespace

std::optional<Font> Font::familyNamed(std::string_view family, Float size, bool bold, bool italic) {
  if (isSystemFamily(family)) {
    return systemFont(size, bold ? FontWeight::bold : FontWeight::regular);
  }
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // The face whose weight is closest to the one asked for, preferring the asked slant.
  const int wantWeight = bold ? 700 : 400;
  std::shared_ptr<const FaceInfo> best;
  int bestScore = 0;
  for (const auto& [name, face] : r.faces) {
    if (!equalsIgnoringCase(face->family, family)) {
      continue;
    }
    const bool faceItalic = face->style != PANGO_STYLE_NORMAL;
    const int score = std::abs(face->weight - wantWeight) + (faceItalic != italic ? 1000 : 0) +
                      (face->stretch != PANGO_STRETCH_NORMAL ? 10 : 0);
    if (!best || score < bestScore) {
      best = face;
      bestScore = score;
    }
  }
  if (!best) {
    return std::nullopt;
  }
  return Font(best, size);
}

std::optional<Font> Font::withTraits(bool bold, bool italic) const {
  if (bold == isBold() && italic == isItalic()) {
    return *this;
  }
  if (face_->system) {
    if (italic) {
      return std::nullopt; // no italic system face is drawn here
    }
    return systemFont(size_, bold ? FontWeight::bold : FontWeight::regular);
  }
  auto f = familyNamed(face_->family, size_, bold, italic);
  if (!f || f->isBold() != bold || f->isItalic() != italic) {
    return std::nullopt;
  }
  return f;
}

bool Font::isBold() const {
  return face_->weight >= 600;
}
bool Font::isItalic() const {
  return face_->style != PANGO_STYLE_NORMAL;
}

Font FontMetrics::scaledFont(const Font& font) {
  return scaledFont(font, TraitCollection::current().preferredContentSizeCategory);
}

} // namespace ui
