// The style values views take: colours and fonts bundled per kind of view, behind the protocols views accept.
#pragma once

#include "Dazizo/Theme/ButtonStyle.h"
#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Theme/Font.h"

namespace dazizo {

class UIViewStyleable {
public:
  virtual ~UIViewStyleable() = default;
  virtual Colors backgroundColor() const = 0;
  virtual void setBackgroundColor(Colors color) = 0;
};

class LabelStyleable {
public:
  virtual ~LabelStyleable() = default;
  virtual Font customFont() const = 0;
  virtual Colors foregroundColor() const = 0;
  virtual Colors backgroundColor() const = 0;
};

class TextFieldStylable : public virtual LabelStyleable {
public:
  virtual Colors editingBorderColor() const = 0;
  virtual Colors defaultBorderColor() const = 0;
};

class BorderedTextFieldStyleable : public virtual TextFieldStylable {};

class TableCellStyleable {
public:
  virtual ~TableCellStyleable() = default;
  virtual Colors backgroundColor() const = 0;
  virtual void setBackgroundColor(Colors color) = 0;
};

class PageStyleable {
public:
  virtual ~PageStyleable() = default;
  virtual Colors currentIndicatorColor() const = 0;
  virtual Colors pageIndicatorTintColor() const = 0;
  virtual bool hidesForSinglePage() const = 0;
};

class UIViewStyle final : public UIViewStyleable {
public:
  explicit UIViewStyle(Colors backgroundColor) : backgroundColor_(backgroundColor) {}
  Colors backgroundColor() const override { return backgroundColor_; }
  void setBackgroundColor(Colors color) override { backgroundColor_ = color; }

private:
  Colors backgroundColor_;
};

class LabelStyle final : public LabelStyleable {
public:
  LabelStyle(Font customFont, Colors foregroundColor, Colors backgroundColor = Colors::mf(MFColors::clear))
      : customFont_(customFont), foregroundColor_(foregroundColor), backgroundColor_(backgroundColor) {}
  Font customFont() const override { return customFont_; }
  Colors foregroundColor() const override { return foregroundColor_; }
  Colors backgroundColor() const override { return backgroundColor_; }

private:
  Font customFont_;
  Colors foregroundColor_;
  Colors backgroundColor_;
};

/// The five values of a text field's style; the two record kinds below differ only in their initialiser.
class TextFieldStyleValues : public virtual BorderedTextFieldStyleable {
public:
  Font customFont() const override { return customFont_; }
  Colors foregroundColor() const override { return foregroundColor_; }
  Colors backgroundColor() const override { return backgroundColor_; }
  Colors editingBorderColor() const override { return editingBorderColor_; }
  Colors defaultBorderColor() const override { return defaultBorderColor_; }
  void setEditingBorderColor(Colors color) { editingBorderColor_ = color; }
  void setDefaultBorderColor(Colors color) { defaultBorderColor_ = color; }

protected:
  TextFieldStyleValues(Font customFont, Colors foregroundColor, Colors backgroundColor, Colors editingBorderColor,
                       Colors defaultBorderColor)
      : customFont_(customFont), foregroundColor_(foregroundColor), backgroundColor_(backgroundColor),
        editingBorderColor_(editingBorderColor), defaultBorderColor_(defaultBorderColor) {}

private:
  Font customFont_;
  Colors foregroundColor_;
  Colors backgroundColor_;
  Colors editingBorderColor_;
  Colors defaultBorderColor_;
};

class TextFieldStyle final : public TextFieldStyleValues {
public:
  TextFieldStyle(Font customFont, Colors foregroundColor, Colors backgroundColor = Colors::mf(MFColors::clear),
                 Colors editingBorderColor = Colors::mf(MFColors::brightSkyBlue),
                 Colors defaultBorderColor = Colors::mf(MFColors::paleGrey))
      : TextFieldStyleValues(customFont, foregroundColor, backgroundColor, editingBorderColor, defaultBorderColor) {}
};

class BorderedTextFieldStyle final : public TextFieldStyleValues {
public:
  /// The background colour comes last here.
  BorderedTextFieldStyle(Font customFont, Colors foregroundColor, Colors editingBorderColor, Colors defaultBorderColor,
                         Colors backgroundColor)
      : TextFieldStyleValues(customFont, foregroundColor, backgroundColor, editingBorderColor, defaultBorderColor) {}
};

struct ScrollViewStyle {
  Colors contentViewBackgroundColor;
  Colors scrollViewBackgroundColor;
};

class TableStyle final : public TableCellStyleable {
public:
  explicit TableStyle(Colors backgroundColor) : backgroundColor_(backgroundColor) {}
  Colors backgroundColor() const override { return backgroundColor_; }
  void setBackgroundColor(Colors color) override { backgroundColor_ = color; }

private:
  Colors backgroundColor_;
};

class PageControlStyle final : public PageStyleable {
public:
  PageControlStyle(Colors currentIndicatorColor, Colors pageIndicatorTintColor, bool hidesForSinglePage = true)
      : currentIndicatorColor_(currentIndicatorColor), pageIndicatorTintColor_(pageIndicatorTintColor),
        hidesForSinglePage_(hidesForSinglePage) {}
  Colors currentIndicatorColor() const override { return currentIndicatorColor_; }
  Colors pageIndicatorTintColor() const override { return pageIndicatorTintColor_; }
  bool hidesForSinglePage() const override { return hidesForSinglePage_; }

private:
  Colors currentIndicatorColor_;
  Colors pageIndicatorTintColor_;
  bool hidesForSinglePage_;
};

} // namespace dazizo
