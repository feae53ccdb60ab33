// The kit's icons and illustrations as simple vector drawings: one consistent set (2-point strokes with round
// ends on a 24-point grid, flat fills for illustrations), drawn by the generator into PNGs at 1x, 2x and 3x.
#include "tools/kit-assets/KitArt.h"

#include "platform/ui/AttributedString.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/GraphicsContext.h"

#include <cmath>
#include <numbers>

namespace kit_assets {

namespace {

using ui::BezierPath;
using ui::Color;
using ui::GraphicsContext;
using ui::Point;
using ui::Rect;

constexpr double pi = std::numbers::pi;

// The kit's palette (light values).
const Color blue = Color::rgb255(0x00, 0xC1, 0xF2);
const Color indigo = Color::rgb255(0x00, 0x43, 0x93);
const Color grey = Color::rgb255(0x72, 0x76, 0x82);
const Color lightGrey = Color::rgb255(0xAD, 0xAF, 0xB6);
const Color green = Color::rgb255(0x22, 0xC0, 0x79);
const Color red = Color::rgb255(0xD2, 0x3D, 0x50);
const Color squash = Color::rgb255(0xEE, 0x9C, 0x16);
const Color dark = Color::rgb255(0x14, 0x1B, 0x2F);
const Color white = Color::white();
const Color paleBlue = Color::rgb255(0xEA, 0xFB, 0xFF);
const Color paleGrey = Color::rgb255(0xDD, 0xDF, 0xE5);

/// Strokes a path with round ends and joins.
void stroke(GraphicsContext& c, BezierPath path, const Color& color, double width = 2) {
  path.lineWidth = width;
  path.lineCapStyle = ui::LineCap::round;
  path.lineJoinStyle = ui::LineJoin::round;
  c.setStrokeColor(color);
  c.stroke(path);
}
void fill(GraphicsContext& c, const BezierPath& path, const Color& color) {
  c.setFillColor(color);
  c.fill(path);
}
BezierPath line(std::initializer_list<Point> points) {
  BezierPath path;
  bool first = true;
  for (Point p : points) {
    if (first) {
      path.moveTo(p);
      first = false;
    } else {
      path.addLineTo(p);
    }
  }
  return path;
}
BezierPath polygon(std::initializer_list<Point> points) {
  BezierPath path = line(points);
  path.close();
  return path;
}
BezierPath circle(Point centre, double r) {
  return BezierPath::oval({{centre.x - r, centre.y - r}, {2 * r, 2 * r}});
}
Rect box(double x, double y, double w, double h) {
  return {{x, y}, {w, h}};
}

// Marks on a 24-point grid.
void chevron(GraphicsContext& c, const Color& color, double angle) {
  BezierPath path = line({{9, 6}, {15, 12}, {9, 18}});
  path.apply(ui::AffineTransform::makeTranslation(12, 12).rotatedBy(angle).translatedBy(-12, -12));
  stroke(c, path, color);
}
void arrow(GraphicsContext& c, const Color& color, double angle, double width = 2) {
  BezierPath path = line({{5, 12}, {19, 12}});
  path.append(line({{13, 6}, {19, 12}, {13, 18}}));
  path.apply(ui::AffineTransform::makeTranslation(12, 12).rotatedBy(angle).translatedBy(-12, -12));
  stroke(c, path, color, width);
}
void tick(GraphicsContext& c, const Color& color, double width = 2) {
  stroke(c, line({{7, 12.5}, {10.5, 16}, {17, 8.5}}), color, width);
}
void cross(GraphicsContext& c, const Color& color, double inset = 7) {
  stroke(c, line({{inset, inset}, {24 - inset, 24 - inset}}), color);
  stroke(c, line({{24 - inset, inset}, {inset, 24 - inset}}), color);
}
void ring(GraphicsContext& c, const Color& color) {
  stroke(c, circle({12, 12}, 9), color);
}
void disc(GraphicsContext& c, const Color& color) {
  fill(c, circle({12, 12}, 10), color);
}
void info(GraphicsContext& c, const Color& color) {
  ring(c, color);
  stroke(c, line({{12, 11}, {12, 16.5}}), color);
  fill(c, circle({12, 7.8}, 1.2), color);
}
void exclamation(GraphicsContext& c, const Color& color, double top = 7, double bottom = 13) {
  stroke(c, line({{12, top}, {12, bottom}}), color);
  fill(c, circle({12, bottom + 3.5}, 1.2), color);
}
void clockHands(GraphicsContext& c, const Color& color) {
  stroke(c, line({{12, 7.5}, {12, 12}, {15.5, 14}}), color);
}
void lock(GraphicsContext& c, const Color& color) {
  stroke(c, BezierPath::roundedRect(box(6, 11, 12, 9), 2), color);
  BezierPath shackle;
  shackle.moveTo({8.5, 11});
  shackle.addLineTo({8.5, 8});
  shackle.addArc({12, 8}, 3.5, pi, 2 * pi, true);
  shackle.addLineTo({15.5, 11});
  stroke(c, shackle, color);
  fill(c, circle({12, 15.5}, 1.2), color);
}
void card(GraphicsContext& c, const Color& color) {
  stroke(c, BezierPath::roundedRect(box(3, 6, 18, 12), 2), color);
}
/// The eye button's art, on its own 20 by 10 point size.
void eye(GraphicsContext& c, const Color& color, bool closed) {
  BezierPath lid;
  if (closed) {
    lid.moveTo({1.5, 3});
    lid.addQuadCurveTo({18.5, 3}, {10, 9});
    stroke(c, lid, color, 1.5);
    for (double x : {5.0, 10.0, 15.0}) {
      stroke(c, line({{x, 6.5}, {x + (x - 10) * 0.15, 8.8}}), color, 1.5);
    }
    return;
  }
  lid.moveTo({1.5, 5});
  lid.addQuadCurveTo({18.5, 5}, {10, -1});
  lid.addQuadCurveTo({1.5, 5}, {10, 11});
  stroke(c, lid, color, 1.5);
  fill(c, circle({10, 5}, 2.2), color);
}
void calendar(GraphicsContext& c, const Color& color) {
  stroke(c, BezierPath::roundedRect(box(4, 6, 16, 14), 2), color);
  stroke(c, line({{4, 10.5}, {20, 10.5}}), color);
  stroke(c, line({{8.5, 4}, {8.5, 7.5}}), color);
  stroke(c, line({{15.5, 4}, {15.5, 7.5}}), color);
  for (double x : {8.5, 12.0, 15.5}) {
    fill(c, circle({x, 15}, 1), color);
  }
}
void checkbox(GraphicsContext& c, const Color& color, bool checked) {
  const auto square = BezierPath::roundedRect(box(4, 4, 16, 16), 3);
  if (checked) {
    fill(c, square, color);
    tick(c, white);
  } else {
    stroke(c, square, color);
  }
}
void bank(GraphicsContext& c, const Color& color) {
  stroke(c, polygon({{4, 9}, {12, 4.5}, {20, 9}}), color);
  for (double x : {7.0, 12.0, 17.0}) {
    stroke(c, line({{x, 11}, {x, 17}}), color);
  }
  stroke(c, line({{4, 19.5}, {20, 19.5}}), color);
}
void panCard(GraphicsContext& c, const Color& color, int detail) {
  card(c, color);
  fill(c, circle({8, 11}, 1.8), color);
  stroke(c, line({{6, 15}, {10, 15}}), color, 1.5);
  stroke(c, line({{12.5, 10}, {18, 10}}), color, 1.5);
  if (detail >= 1) {
    stroke(c, line({{12.5, 13}, {18, 13}}), color, 1.5);
  }
  if (detail >= 2) {
    stroke(c, line({{12.5, 16}, {16, 16}}), color, 1.5);
  }
}
void speaker(GraphicsContext& c, const Color& color) {
  fill(c, polygon({{4, 9.5}, {8, 9.5}, {13, 5.5}, {13, 18.5}, {8, 14.5}, {4, 14.5}}), color);
}
void bulb(GraphicsContext& c, const Color& color) {
  BezierPath glass;
  glass.moveTo({9, 16});
  glass.addCurveTo({12, 3.5}, {4, 12}, {5, 4});
  glass.addCurveTo({15, 16}, {19, 4}, {20, 12});
  stroke(c, glass, color);
  stroke(c, line({{9.5, 18.5}, {14.5, 18.5}}), color);
  stroke(c, line({{10.5, 21}, {13.5, 21}}), color);
}
void bookmark(GraphicsContext& c, const Color& color, bool filled) {
  const auto shape = polygon({{7, 4}, {17, 4}, {17, 20}, {12, 16}, {7, 20}});
  filled ? fill(c, shape, color) : stroke(c, shape, color);
}
void statusCircle(GraphicsContext& c, const Color& color, int mark, bool hollow) {
  if (hollow) {
    ring(c, color);
  } else {
    disc(c, color);
  }
  const Color ink = hollow ? color : white;
  if (mark == 0) {
    tick(c, ink);
  } else if (mark == 1) {
    cross(c, ink, 8.5);
  } else {
    clockHands(c, ink);
  }
}

// Illustrations on a 96-point grid: a pale disc behind a simple figure.
void backdrop(GraphicsContext& c, const Color& tint) {
  fill(c, circle({48, 48}, 44), tint);
}
void scaled(GraphicsContext& c, double factor, const std::function<void()>& draw) {
  c.saveGState();
  c.scale(factor, factor);
  draw();
  c.restoreGState();
}

} // namespace

const std::vector<Art>& kitArt() {
  static const std::vector<Art> art = [] {
    std::vector<Art> a;
    auto icon = [&](std::string name, std::function<void(GraphicsContext&)> draw) {
      a.push_back({std::move(name), {24, 24}, std::move(draw)});
    };
    auto picture = [&](std::string name, ui::Size size, std::function<void(GraphicsContext&)> draw) {
      a.push_back({std::move(name), size, std::move(draw)});
    };

    // Arrows and chevrons.
    icon("forward", [](auto& c) { chevron(c, grey, 0); });
    icon("forwardArrow", [](auto& c) { chevron(c, blue, 0); });
    icon("backArrow", [](auto& c) { chevron(c, dark, pi); });
    icon("downArrowBlue", [](auto& c) { chevron(c, blue, pi / 2); });
    icon("dropDownIndigo", [](auto& c) { chevron(c, indigo, pi / 2); });
    icon("dropDownIcon", [](auto& c) { chevron(c, grey, pi / 2); });
    icon("forwardArrowWithTailIndigo", [](auto& c) { arrow(c, indigo, 0); });
    icon("downwardArrow", [](auto& c) { arrow(c, red, pi / 2); });
    icon("upArrow", [](auto& c) { arrow(c, green, -pi / 2); });
    icon("rightArrowEncircled", [](auto& c) {
      ring(c, grey);
      scaled(c, 1, [&] { arrow(c, grey, 0, 1.8); });
    });
    icon("rightArrowBlueEncircled", [](auto& c) {
      disc(c, blue);
      arrow(c, white, 0, 1.8);
    });

    // Closing and confirming.
    icon("closeIconBlue", [](auto& c) { cross(c, blue); });
    icon("closeIconIndigo", [](auto& c) { cross(c, indigo); });
    icon("eq_closeIcon", [](auto& c) { cross(c, grey); });
    icon("dismissIcon", [](auto& c) {
      disc(c, paleGrey);
      cross(c, grey, 8.5);
    });
    icon("dismissBlack", [](auto& c) { cross(c, dark); });
    icon("cancelTick", [](auto& c) { statusCircle(c, red, 1, false); });
    icon("confirmTick", [](auto& c) { statusCircle(c, green, 0, false); });
    icon("greenTick", [](auto& c) { tick(c, green, 2.5); });
    icon("blueTick", [](auto& c) { tick(c, blue, 2.5); });
    icon("indigoTickIcon", [](auto& c) { statusCircle(c, indigo, 0, false); });
    icon("eq_confirmIcon", [](auto& c) { statusCircle(c, indigo, 0, true); });
    icon("checkBoxCheckedIndigo", [](auto& c) { checkbox(c, indigo, true); });
    icon("checkboxCheckedBlue", [](auto& c) { checkbox(c, blue, true); });
    icon("checkbox_unchecked", [](auto& c) { checkbox(c, lightGrey, false); });
    icon("addIcon", [](auto& c) {
      stroke(c, line({{12, 5}, {12, 19}}), blue);
      stroke(c, line({{5, 12}, {19, 12}}), blue);
    });

    // Information and warnings.
    icon("upiHelperInfoIcon", [](auto& c) { info(c, grey); });
    icon("infoIconBlue", [](auto& c) { info(c, blue); });
    icon("infoIconIndigo", [](auto& c) { info(c, indigo); });
    icon("infoIcon_White", [](auto& c) { info(c, white); });
    icon("eq_info", [](auto& c) { info(c, indigo); });
    icon("infoGray", [](auto& c) { info(c, lightGrey); });
    icon("tryAgain", [](auto& c) {
      stroke(c, polygon({{12, 4}, {21, 19.5}, {3, 19.5}}), squash);
      exclamation(c, squash, 9.5, 13.5);
    });
    icon("redWarning", [](auto& c) {
      fill(c, polygon({{12, 3.5}, {21.5, 20}, {2.5, 20}}), red);
      exclamation(c, white, 9.5, 13.5);
    });
    icon("info_speaker", [](auto& c) {
      speaker(c, indigo);
      BezierPath waves;
      waves.addArc({13, 12}, 4, -pi / 4, pi / 4, true);
      stroke(c, waves, indigo);
    });
    icon("alarmBell", [](auto& c) {
      BezierPath bell;
      bell.moveTo({5, 17});
      bell.addLineTo({19, 17});
      bell.addCurveTo({16.5, 10}, {17, 15.5}, {16.5, 13});
      bell.addArc({12, 10}, 4.5, 0, pi, false);
      bell.addCurveTo({5, 17}, {7.5, 13}, {7, 15.5});
      stroke(c, bell, indigo);
      stroke(c, line({{10.5, 20}, {13.5, 20}}), indigo);
    });

    // Media.
    icon("playIcon", [](auto& c) { fill(c, polygon({{8, 5}, {19, 12}, {8, 19}}), white); });
    icon("pauseIcon", [](auto& c) {
      fill(c, BezierPath::roundedRect(box(7, 5, 3.5, 14), 1), white);
      fill(c, BezierPath::roundedRect(box(13.5, 5, 3.5, 14), 1), white);
    });
    icon("volumeOff", [](auto& c) {
      speaker(c, white);
      stroke(c, line({{15.5, 9.5}, {20.5, 14.5}}), white);
      stroke(c, line({{20.5, 9.5}, {15.5, 14.5}}), white);
    });
    icon("volumeOn", [](auto& c) {
      speaker(c, white);
      BezierPath near;
      near.addArc({13, 12}, 3.5, -pi / 4, pi / 4, true);
      stroke(c, near, white);
      BezierPath far;
      far.addArc({13, 12}, 7, -pi / 4, pi / 4, true);
      stroke(c, far, white);
    });
    icon("fullscreenIcon", [](auto& c) {
      for (auto [x, y, dx, dy] : {std::array{4.0, 4.0, 1.0, 1.0}, std::array{20.0, 4.0, -1.0, 1.0},
                                  std::array{4.0, 20.0, 1.0, -1.0}, std::array{20.0, 20.0, -1.0, -1.0}}) {
        stroke(c, line({{x, y + 5 * dy}, {x, y}, {x + 5 * dx, y}}), white);
      }
    });

    // Everyday objects.
    icon("shareIcon", [](auto& c) {
      stroke(c, line({{8, 10}, {6, 10}, {6, 20}, {18, 20}, {18, 10}, {16, 10}}), indigo);
      stroke(c, line({{12, 4}, {12, 14}}), indigo);
      stroke(c, line({{8.5, 7.5}, {12, 4}, {15.5, 7.5}}), indigo);
    });
    icon("calendarIcon", [](auto& c) { calendar(c, grey); });
    icon("calendarIconIndigo", [](auto& c) { calendar(c, indigo); });
    icon("growthIcon", [](auto& c) {
      stroke(c, line({{4, 18}, {9, 12}, {13, 15}, {20, 7}}), green);
      stroke(c, line({{15, 7}, {20, 7}, {20, 12}}), green);
    });
    icon("lockOutlineSquashIcon", [](auto& c) { lock(c, squash); });
    icon("greyLockIcon", [](auto& c) { lock(c, lightGrey); });
    icon("digilockerIcon", [](auto& c) {
      stroke(c, polygon({{6, 3.5}, {14, 3.5}, {18, 7.5}, {18, 20.5}, {6, 20.5}}), indigo);
      scaled(c, 1, [&] {
        c.saveGState();
        c.translate(3, 4);
        c.scale(0.75, 0.75);
        lock(c, blue);
        c.restoreGState();
      });
    });
    icon("bankIcon", [](auto& c) { bank(c, indigo); });
    icon("cvvHelper", [](auto& c) {
      card(c, grey);
      fill(c, BezierPath::rect(box(3, 9, 18, 2.5)), grey);
      for (double x : {12.5, 15.0, 17.5}) {
        fill(c, circle({x, 15}, 1), grey);
      }
    });
    icon("moreNetbanking", [](auto& c) {
      ring(c, indigo);
      for (double x : {8.0, 12.0, 16.0}) {
        fill(c, circle({x, 12}, 1.3), indigo);
      }
    });
    icon("panIcon", [](auto& c) { panCard(c, indigo, 2); });
    icon("uploadPanIcon", [](auto& c) {
      panCard(c, blue, 0);
      stroke(c, line({{15.5, 16.5}, {15.5, 12.5}}), blue, 1.5);
      stroke(c, line({{13.5, 14.5}, {15.5, 12.5}, {17.5, 14.5}}), blue, 1.5);
    });
    icon("pan_card_info_icon_one", [](auto& c) { panCard(c, indigo, 0); });
    icon("pan_card_info_icon_two", [](auto& c) { panCard(c, indigo, 1); });
    icon("pan_card_info_icon_three", [](auto& c) { panCard(c, indigo, 2); });
    icon("confirmPAN", [](auto& c) {
      panCard(c, indigo, 1);
      fill(c, circle({18, 18}, 4.5), green);
      stroke(c, line({{16, 18}, {17.5, 19.5}, {20, 16.5}}), white, 1.5);
    });
    icon("aadhaarIcon", [](auto& c) {
      for (double r : {3.0, 6.0, 9.0}) {
        BezierPath arc;
        arc.addArc({12, 13}, r, pi * 1.1, pi * 1.9 + 0.6, true);
        stroke(c, arc, squash, 1.6);
      }
      stroke(c, line({{12, 13}, {12, 20}}), squash, 1.6);
    });
    icon("instantKycIcon", [](auto& c) {
      fill(c, polygon({{13.5, 3}, {6, 13.5}, {11, 13.5}, {10, 21}, {18, 10}, {13, 10}}), squash);
    });
    icon("regularKycIcon", [](auto& c) {
      stroke(c, polygon({{6, 3.5}, {14, 3.5}, {18, 7.5}, {18, 20.5}, {6, 20.5}}), indigo);
      for (double y : {10.0, 13.5, 17.0}) {
        stroke(c, line({{9, y}, {15, y}}), indigo, 1.5);
      }
    });
    icon("rectangleIcon", [](auto& c) { stroke(c, BezierPath::roundedRect(box(4, 7, 16, 10), 2), lightGrey); });
    icon("filterIcon", [](auto& c) {
      stroke(c, polygon({{4, 5}, {20, 5}, {14, 12.5}, {14, 19}, {10, 17}, {10, 12.5}}), indigo);
    });
    icon("emptyBookmark", [](auto& c) { bookmark(c, indigo, false); });
    icon("filledBookmark", [](auto& c) { bookmark(c, indigo, true); });
    icon("bottomPinVector", [](auto& c) {
      BezierPath pin;
      pin.moveTo({12, 21});
      pin.addCurveTo({12, 3}, {5, 13}, {5, 3});
      pin.addCurveTo({12, 21}, {19, 3}, {19, 13});
      fill(c, pin, blue);
      fill(c, circle({12, 9.5}, 2.5), white);
    });
    icon("fileCopy", [](auto& c) {
      stroke(c, BezierPath::roundedRect(box(8, 8, 11, 13), 2), indigo);
      stroke(c, line({{15, 5}, {7, 5}, {5, 7}, {5, 17}}), indigo);
    });
    icon("sliderKnob", [](auto& c) {
      fill(c, circle({12, 12}, 10), paleGrey);
      fill(c, circle({12, 12}, 9), white);
      stroke(c, circle({12, 12}, 9), blue, 1.5);
    });
    picture("eyeOpen", {20, 10}, [](auto& c) { eye(c, grey, false); });
    picture("eyeClosed", {20, 10}, [](auto& c) { eye(c, grey, true); });
    icon("bulb", [](auto& c) { bulb(c, squash); });
    icon("eq_uploadImage", [](auto& c) {
      stroke(c, line({{5, 15}, {5, 20}, {19, 20}, {19, 15}}), indigo);
      stroke(c, line({{12, 4}, {12, 15}}), indigo);
      stroke(c, line({{8, 8}, {12, 4}, {16, 8}}), indigo);
    });
    icon("marketIcon", [](auto& c) {
      for (auto [x, top, bottom, up] :
           {std::array{6.0, 8.0, 16.0, 1.0}, std::array{12.0, 5.0, 14.0, 0.0}, std::array{18.0, 9.0, 19.0, 1.0}}) {
        stroke(c, line({{x, top - 2}, {x, bottom + 2}}), up > 0 ? green : red, 1.5);
        fill(c, BezierPath::rect(box(x - 2, top, 4, bottom - top)), up > 0 ? green : red);
      }
    });
    icon("portfolio", [](auto& c) {
      stroke(c, BezierPath::roundedRect(box(3.5, 8, 17, 12), 2), indigo);
      stroke(c, line({{9, 8}, {9, 5}, {15, 5}, {15, 8}}), indigo);
      stroke(c, line({{3.5, 13}, {20.5, 13}}), indigo);
    });
    icon("iconWithNameLogo", [](auto& c) {
      fill(c, BezierPath::roundedRect(box(2, 2, 20, 20), 5), indigo);
      fill(c, polygon({{7, 17}, {12, 6}, {17, 17}}), blue);
    });

    // Outcomes of transactions and funds.
    icon("anyTransactionSuccess", [](auto& c) { statusCircle(c, green, 0, false); });
    icon("anyTransactionFailure", [](auto& c) { statusCircle(c, red, 1, false); });
    icon("anyTransactionPending", [](auto& c) { statusCircle(c, squash, 2, false); });
    icon("successHollow", [](auto& c) { statusCircle(c, green, 0, true); });
    icon("failedHollow", [](auto& c) { statusCircle(c, red, 1, true); });
    icon("pendingHollow", [](auto& c) { statusCircle(c, squash, 2, true); });
    icon("fundByTypeSuccess", [](auto& c) { statusCircle(c, green, 0, false); });
    icon("fundByTypeFailed", [](auto& c) { statusCircle(c, red, 1, false); });
    icon("fundByTypePending", [](auto& c) { statusCircle(c, squash, 2, false); });
    icon("failed", [](auto& c) {
      disc(c, red);
      exclamation(c, white);
    });

    // Illustrations.
    const ui::Size large{96, 96};
    picture("noInternet", large, [](auto& c) {
      backdrop(c, paleBlue);
      for (double r : {12.0, 22.0, 32.0}) {
        BezierPath arc;
        arc.addArc({48, 64}, r, pi * 1.25, pi * 1.75, true);
        stroke(c, arc, blue, 5);
      }
      fill(c, circle({48, 64}, 4), blue);
      stroke(c, line({{22, 22}, {74, 74}}), red, 5);
    });
    auto errorPicture = [](GraphicsContext& c) {
      backdrop(c, Color::rgb255(0xFD, 0xEC, 0xEE));
      fill(c, polygon({{48, 18}, {78, 72}, {18, 72}}), red);
      stroke(c, line({{48, 36}, {48, 54}}), white, 6);
      fill(c, circle({48, 63}, 3.5), white);
    };
    picture("genericError", large, errorPicture);
    picture("velsiGenericErrorIcon", large, errorPicture);
    auto photo = [](GraphicsContext& c) {
      fill(c, BezierPath::roundedRect(box(6, 14, 84, 68), 8), paleGrey);
      fill(c, polygon({{14, 74}, {38, 42}, {54, 62}, {64, 52}, {82, 74}}), lightGrey);
      fill(c, circle({66, 32}, 7), white);
    };
    picture("photoPlaceholder", large, photo);
    picture("placeholder", large, photo);
    picture("appUpdateNudge", large, [](auto& c) {
      backdrop(c, paleBlue);
      stroke(c, BezierPath::roundedRect(box(30, 14, 36, 68), 6), indigo, 4);
      stroke(c, line({{48, 30}, {48, 58}}), blue, 5);
      stroke(c, line({{38, 48}, {48, 58}, {58, 48}}), blue, 5);
    });
    picture("backgroundIllustration", {160, 96}, [](auto& c) {
      fill(c, circle({30, 80}, 46), paleBlue);
      fill(c, circle({130, 20}, 34), Color::rgb255(0xF6, 0xF7, 0xFA));
      stroke(c, line({{10, 70}, {50, 45}, {80, 60}, {150, 18}}), blue, 4);
    });
    return a;
  }();
  return art;
}

} // namespace kit_assets
