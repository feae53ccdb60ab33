// A ready-made screen on which the user draws a signature with a finger: a white pad on a grey panel with CLEAR
// and SAVE, shown sideways (the whole view turned a quarter), handing the drawing to its delegate as an image.
#pragma once

#include "Dazizo/Buttons/ZMButton.h"
#include "Dazizo/Images/ZMImageView.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace dazizo {

class UserSignatureViewController;

class UserSignatureViewControllerDelegate {
public:
  virtual ~UserSignatureViewControllerDelegate() = default;
  /// The signature: transparent, black strokes 7 points wide, the pad's size at one pixel per point.
  virtual void controllerDidSaveSignature(UserSignatureViewController& controller, std::optional<ui::Image> image) = 0;
  virtual void controllerDidTapback(UserSignatureViewController& /*controller*/) {}
};

class UserSignatureViewController : public ui::ViewController {
public:
  /// The delegate is held weakly. SAVE starts enabled.
  explicit UserSignatureViewController(std::weak_ptr<UserSignatureViewControllerDelegate> signatureDelegate);

  void viewDidLoad() override;
  /// Only the first touch of each set counts; positions are taken on the pad, so the turn is accounted for.
  void touchesBegan(const ui::TouchSet& touches) override;
  void touchesMoved(const ui::TouchSet& touches) override;
  void touchesEnded(const ui::TouchSet& touches) override;

  std::weak_ptr<UserSignatureViewControllerDelegate> signatureDelegate;

  const std::shared_ptr<ZMImageView>& drawingImageView() const { return drawingImageView_; }
  const std::shared_ptr<ZMImageView>& finalSignatureImageView() const { return finalSignatureImageView_; }
  const std::shared_ptr<ZMButton>& clearButton() const { return clearButton_; }
  const std::shared_ptr<ZMButton>& saveButton() const { return saveButton_; }

private:
  void layOutScreen();
  void bindButtons();
  /// Every assignment enables SAVE when the point lies on the pad.
  void setLastPoint(ui::Point point);
  void drawLine(ui::Point from, ui::Point to);
  /// Draws every stroke so far over the merged signature.
  void mergeViews();
  void clearTapped();
  void saveTapped();

  rx::DisposeBag disposeBag_;
  ui::Float brushWidth_ = 7;
  ui::Float opacity_ = 1.0;
  bool swiped_ = false;
  std::shared_ptr<ZMImageView> finalSignatureImageView_;
  std::shared_ptr<ZMImageView> drawingImageView_;
  std::shared_ptr<ZMButton> clearButton_;
  std::shared_ptr<ZMButton> saveButton_;
  ui::Point lastPoint_{0, 0};
};

} // namespace dazizo
