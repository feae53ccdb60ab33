// A card that lets the user pick one value of an ETF list filter: the filter's heading over a table of its
// values with the current one marked; a tapped row's model comes out of `filterModelSelected`.
#pragma once

#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/ScrollContainers/ZMConstraintReadyScrollView.h"
#include "Dazizo/Selection/ListFilterCell.h"
#include "Dazizo/ShadowCard/RoundedShadowView.h"
#include "Dazizo/TableHelpers/CellRegistration.h"
#include "platform/uirx/ReactiveLists.h"

#include <memory>

namespace dazizo {

template <class T>
requires UIKitViewModelTransforming<T, ListFilterInput, ListFilterOutput>
class ListFilter : public RoundedShadowView {
public:
  /// A stand-alone card bound to `viewModel`. Make it with `makeStyled<ListFilter<T>>(viewModel)`.
  ListFilter(StyledCreation creation, T viewModel)
      : RoundedShadowView(creation, CellPosition::normal),
        filterByLabel_(makeStyled<ZMLabel>(LabelStyle(Font::eq(EQFont::muliSemiBold, ZMFontSizes::fontSize14),
                                                      Colors::eq(EQColors::greyishBrown)))),
        tableView_(std::make_shared<AutoSizingTableView>()), viewModel_(std::move(viewModel)) {}

  void commonInit() {
    RoundedShadowView::commonInit();
    setUI();
    setConstraints();
    bindViewModel();
  }

  /// The row model of each row the user taps.
  rx::Driver<ListFilterCellVM> filterModelSelected() const { return filterModelSelected_.asDriverOrEmpty(); }

  const std::shared_ptr<AutoSizingTableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ZMLabel>& filterByLabel() const { return filterByLabel_; }

private:
  void setUI() {
    filterByLabel_->setTextAlignment(ui::TextAlignment::left);
    tableView_->estimatedRowHeight = 54;
    tableView_->separatorStyle = ui::TableViewCellSeparatorStyle::none;
    table_ext::registerCellWithClass<ListFilterCell>(*tableView_);
    tableView_->setBackgroundColor(Colors::eq(EQColors::white).uiColor());
    view_ext::addSubViews(*this, {filterByLabel_, tableView_});
  }

  void setConstraints() {
    filterByLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    tableView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto& safeArea = safeAreaLayoutGuide();
    ui::LayoutConstraint::activate({
        filterByLabel_->topAnchor().constraint(topAnchor(), 28),
        filterByLabel_->leadingAnchor().constraint(leadingAnchor(), 28),
        filterByLabel_->trailingAnchor().constraint(trailingAnchor(), -28),
        tableView_->leadingAnchor().constraint(safeArea->leadingAnchor(), 16),
        tableView_->trailingAnchor().constraint(safeArea->trailingAnchor(), -16),
        tableView_->bottomAnchor().constraint(safeArea->bottomAnchor(), -16),
        tableView_->topAnchor().constraint(filterByLabel_->bottomAnchor(), 13),
    });
  }

  void bindViewModel() {
    const auto output = viewModel_.transform(ListFilterInput{});
    const std::string identifier = view_ext::name<ListFilterCell>();
    output.dataSource
        .drive(rxui::items<ListFilterCellVM>(
            tableView_, [](ui::TableView& table, int row, const ListFilterCellVM& element) {
              auto cell = table_ext::dequeueCell<ListFilterCell>(table, ui::IndexPath{row, 0});
              if (!cell) {
                return std::make_shared<ui::TableViewCell>();
              }
              cell->configure(element);
              return std::static_pointer_cast<ui::TableViewCell>(cell);
            }))
        .disposed(disposeBag_);
    std::weak_ptr<ListFilter> weak = std::static_pointer_cast<ListFilter>(shared_from_this());
    output.filterType
        .drive([weak](const ETFFilterType& type) {
          if (auto self = weak.lock()) {
            self->tableView_->heightAnchor()
                .constraintEqualToConstant(type == ETFFilterType::category ? 180 : 300)
                ->setActive(true);
            self->filterByLabel_->setText(rawValue(type));
          }
        })
        .disposed(disposeBag_);
    rxui::modelSelected<ListFilterCellVM>(tableView_)
        .asDriverOrEmpty()
        .drive([weak](const ListFilterCellVM& model) {
          if (auto self = weak.lock()) {
            self->filterModelSelected_.onNext(model);
          }
        })
        .disposed(disposeBag_);
  }

  std::shared_ptr<ZMLabel> filterByLabel_;
  std::shared_ptr<AutoSizingTableView> tableView_;
  rx::DisposeBag disposeBag_;
  rx::PublishSubject<ListFilterCellVM> filterModelSelected_;
  T viewModel_;
};

} // namespace dazizo
