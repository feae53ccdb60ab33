// A table data source whose new section lists reach the table as animated batch updates computed by identity.
#pragma once

#include "platform/datasources/Differences.h"
#include "platform/datasources/TableViewSectionedDataSource.h"

namespace datasources {

/// The row animations of each kind of change.
struct AnimationConfiguration {
  ui::TableViewRowAnimation insertAnimation = ui::TableViewRowAnimation::automatic;
  ui::TableViewRowAnimation reloadAnimation = ui::TableViewRowAnimation::automatic;
  ui::TableViewRowAnimation deleteAnimation = ui::TableViewRowAnimation::automatic;
};

/// How a new list reaches the table: batch updates, or one reload.
enum class ViewTransition { animated, reload };

namespace detail {
/// Says on stderr that a new list could not be diffed and the table is reloaded instead.
void reportDiffFailure(const std::exception& error);
} // namespace detail

template <AnimatableSectionModelType S>
class TableViewSectionedAnimatedDataSource : public TableViewSectionedDataSource<S> {
public:
  using Base = TableViewSectionedDataSource<S>;
  using DecideViewTransition = std::function<ViewTransition(const TableViewSectionedAnimatedDataSource&,
                                                            ui::TableView&, const std::vector<Changeset<S>>&)>;

  explicit TableViewSectionedAnimatedDataSource(typename Base::ConfigureCell configureCell,
                                                AnimationConfiguration animationConfiguration = {})
      : Base(std::move(configureCell)), animationConfiguration(animationConfiguration) {}

  AnimationConfiguration animationConfiguration;
  /// Asked with the computed steps before each change; unset means animated.
  DecideViewTransition decideViewTransition;

  /// Shows `sections` in `table` (whose data source this is). The first list reloads the table; later ones are
  /// diffed against the shown list and applied step by step as batch updates, or as a reload when
  /// `decideViewTransition` says so or the lists cannot be diffed (a repeated identity, reported on stderr).
  void apply(ui::TableView& table, std::vector<S> sections) {
    DUDUV_DCHECK_MAIN_THREAD();
    DUDUV_DCHECK(table.dataSource.lock().get() == this);
    if (!shown_) {
      shown_ = true;
      Base::apply(table, std::move(sections));
      return;
    }
    std::vector<Changeset<S>> steps;
    try {
      steps = differencesForSectionedView(this->sectionModels(), sections);
    } catch (const DiffError& error) {
      detail::reportDiffFailure(error);
      Base::apply(table, std::move(sections));
      return;
    }
    if (decideViewTransition && decideViewTransition(*this, table, steps) == ViewTransition::reload) {
      Base::apply(table, std::move(sections));
      return;
    }
    for (auto& step : steps) {
      this->setSections(std::move(step.finalSections));
      table.performBatchUpdates([&] { performStep(table, step); });
    }
  }

private:
  void performStep(ui::TableView& table, const Changeset<S>& step) const {
    const auto& animations = animationConfiguration;
    const auto paths = [](const std::vector<ItemPath>& items) {
      std::vector<ui::IndexPath> out;
      out.reserve(items.size());
      for (const auto& p : items) {
        out.emplace_back(p.itemIndex, p.sectionIndex);
      }
      return out;
    };
    if (!step.deletedSections.empty()) {
      table.deleteSections(step.deletedSections, animations.deleteAnimation);
    }
    if (!step.insertedSections.empty()) {
      table.insertSections(step.insertedSections, animations.insertAnimation);
    }
    for (const auto& [from, to] : step.movedSections) {
      table.moveSection(from, to);
    }
    if (!step.deletedItems.empty()) {
      table.deleteRows(paths(step.deletedItems), animations.deleteAnimation);
    }
    if (!step.insertedItems.empty()) {
      table.insertRows(paths(step.insertedItems), animations.insertAnimation);
    }
    if (!step.updatedItems.empty()) {
      table.reloadRows(paths(step.updatedItems), animations.reloadAnimation);
    }
    for (const auto& [from, to] : step.movedItems) {
      table.moveRow({from.itemIndex, from.sectionIndex}, {to.itemIndex, to.sectionIndex});
    }
  }

  bool shown_ = false;
};

} // namespace datasources
