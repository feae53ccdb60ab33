#include "platform/ui/Solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace ui::cassowary {

Expression operator*(Variable v, double c) {
  return Expression({{v, c}}, 0);
}
Expression operator*(Expression e, double c) {
  for (Term& t : e.terms) {
    t.coefficient *= c;
  }
  e.constant *= c;
  return e;
}
Expression operator+(Expression a, const Expression& b) {
  a.terms.insert(a.terms.end(), b.terms.begin(), b.terms.end());
  a.constant += b.constant;
  return a;
}
Expression operator-(Expression a, const Expression& b) {
  return std::move(a) + b * -1.0;
}

const char* describe(SolverError e) {
  switch (e) {
  case SolverError::unsatisfiable:
    return "unsatisfiable required constraint";
  case SolverError::unknownConstraint:
    return "unknown constraint";
  case SolverError::unknownEditVariable:
    return "unknown edit variable";
  case SolverError::duplicateEditVariable:
    return "duplicate edit variable";
  case SolverError::internal:
    return "internal solver error";
  }
  return "?";
}

double Solver::strength(double priority) {
  if (priority >= kRequired) {
    return 1e10; // only reached by required-strength edit variables
  }
  return std::pow(10.0, std::max(priority, 0.0) * 8.0 / 1000.0);
}

namespace {

constexpr double kEpsilon = 1e-8;
bool nearZero(double v) {
  return std::abs(v) < kEpsilon;
}
// Objective coefficients are sums of weights up to 1e10, so their rounding noise is far above kEpsilon: a
// coefficient within this fraction of the largest weight counts as zero.
constexpr double kRelativeObjectiveEpsilon = 1e-12;

enum class Kind : std::uint8_t { invalid, external, slack, error, dummy };
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

struct Cell {
  std::uint32_t sym;
  double coeff;
};

// A linear expression over symbols with cells sorted by symbol. `mask` has bit (symbol mod 64) set for every symbol
// in the row (and perhaps a few that left it): most rows lack a given symbol, and the mask says so without a search.
struct Row {
  double constant = 0;
  std::vector<Cell> cells;
  std::uint64_t mask = 0;

  static std::uint64_t bit(std::uint32_t s) { return std::uint64_t{1} << (s & 63u); }
  bool mayHold(std::uint32_t s) const { return (mask & bit(s)) != 0; }

  std::vector<Cell>::iterator find(std::uint32_t s) {
    if (!mayHold(s)) {
      return cells.end();
    }
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](const Cell& c, std::uint32_t v) { return c.sym < v; });
    return it != cells.end() && it->sym == s ? it : cells.end();
  }
  double coefficientFor(std::uint32_t s) const {
    if (!mayHold(s)) {
      return 0.0;
    }
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](const Cell& c, std::uint32_t v) { return c.sym < v; });
    return it != cells.end() && it->sym == s ? it->coeff : 0.0;
  }
  void insert(std::uint32_t s, double coeff) {
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](const Cell& c, std::uint32_t v) { return c.sym < v; });
    if (it != cells.end() && it->sym == s) {
      it->coeff += coeff;
      if (nearZero(it->coeff)) {
        cells.erase(it);
      }
    } else if (!nearZero(coeff)) {
      cells.insert(it, {s, coeff});
      mask |= bit(s);
    }
  }
  void insertRow(const Row& other, double coeff) {
    constant += other.constant * coeff;
    static thread_local std::vector<Cell> merged;
    merged.clear();
    merged.reserve(cells.size() + other.cells.size());
    std::uint64_t m = 0;
    auto a = cells.begin();
    auto b = other.cells.begin();
    while (a != cells.end() || b != other.cells.end()) {
      if (b == other.cells.end() || (a != cells.end() && a->sym < b->sym)) {
        m |= bit(a->sym);
        merged.push_back(*a++);
      } else if (a == cells.end() || b->sym < a->sym) {
        const double v = b->coeff * coeff;
        if (!nearZero(v)) {
          m |= bit(b->sym);
          merged.push_back({b->sym, v});
        }
        ++b;
      } else {
        const double v = a->coeff + b->coeff * coeff;
        if (!nearZero(v)) {
          m |= bit(a->sym);
          merged.push_back({a->sym, v});
        }
        ++a;
        ++b;
      }
    }
    cells.swap(merged);
    mask = m;
  }
  void remove(std::uint32_t s) {
    auto it = find(s);
    if (it != cells.end()) {
      cells.erase(it);
    }
  }
  void reverseSign() {
    constant = -constant;
    for (Cell& c : cells) {
      c.coeff = -c.coeff;
    }
  }
  // Rewrites the row (… = 0 form with `s` in it) as s = row.
  void solveFor(std::uint32_t s) {
    auto it = find(s);
    const double coeff = -1.0 / it->coeff;
    cells.erase(it);
    constant *= coeff;
    for (Cell& c : cells) {
      c.coeff *= coeff;
    }
  }
  // The row is `lhs = row`; rewrite it as `rhs = …`.
  void solveFor(std::uint32_t lhs, std::uint32_t rhs) {
    insert(lhs, -1.0);
    solveFor(rhs);
  }
  bool substitute(std::uint32_t s, const Row& row) {
    auto it = find(s);
    if (it == cells.end()) {
      return false;
    }
    const double coeff = it->coeff;
    cells.erase(it);
    insertRow(row, coeff);
    return true;
  }
};

struct Tag {
  std::uint32_t marker = kNone;
  std::uint32_t other = kNone;
};

struct ConstraintInfo {
  Expression expression;
  Relation relation = Relation::equal;
  double priority = kRequired;
  double weight = 0; // objective weight of the error variables; 0 means strength(priority)
  Tag tag;
  bool alive = false;
};

struct EditInfo {
  ConstraintId constraint;
  double constant;
};

} // namespace

struct Solver::Impl {
  std::vector<Kind> kinds;
  std::vector<std::int32_t> rowOf; // symbol -> index in rows, or -1
  struct BasicRow {
    std::uint32_t sym;
    Row row;
  };
  std::vector<BasicRow> rows;
  Row objective;
  double objectiveEpsilon = kEpsilon; // grows with the largest weight in the objective
  Row* artificial = nullptr;
  std::vector<std::uint32_t> infeasible;
  std::vector<ConstraintInfo> constraints;
  std::vector<ConstraintId> freeIds;
  std::size_t liveCount = 0;
  std::unordered_map<std::uint32_t, EditInfo> edits;

  std::uint32_t newSymbol(Kind k) {
    kinds.push_back(k);
    rowOf.push_back(-1);
    return static_cast<std::uint32_t>(kinds.size() - 1);
  }

  Row* rowFor(std::uint32_t s) {
    const std::int32_t i = rowOf[s];
    return i < 0 ? nullptr : &rows[static_cast<std::size_t>(i)].row;
  }

  void addRow(std::uint32_t s, Row row) {
    rowOf[s] = static_cast<std::int32_t>(rows.size());
    rows.push_back({s, std::move(row)});
  }

  Row takeRow(std::uint32_t s) {
    const auto i = static_cast<std::size_t>(rowOf[s]);
    Row r = std::move(rows[i].row);
    rowOf[s] = -1;
    if (i + 1 != rows.size()) {
      rows[i] = std::move(rows.back());
      rowOf[rows[i].sym] = static_cast<std::int32_t>(i);
    }
    rows.pop_back();
    return r;
  }

  Row createRow(const ConstraintInfo& c, Tag& tag) {
    Row row;
    row.constant = c.expression.constant;
    for (const Term& t : c.expression.terms) {
      if (nearZero(t.coefficient)) {
        continue;
      }
      if (Row* basic = rowFor(t.variable.id)) {
        row.insertRow(*basic, t.coefficient);
      } else {
        row.insert(t.variable.id, t.coefficient);
      }
    }
    const bool required = c.priority >= kRequired;
    const double weight = c.weight > 0 ? c.weight : Solver::strength(c.priority);
    if (!required) {
      objectiveEpsilon = std::max(objectiveEpsilon, weight * kRelativeObjectiveEpsilon);
    }
    switch (c.relation) {
    case Relation::lessThanOrEqual:
    case Relation::greaterThanOrEqual: {
      const double coeff = c.relation == Relation::lessThanOrEqual ? 1.0 : -1.0;
      tag.marker = newSymbol(Kind::slack);
      row.insert(tag.marker, coeff);
      if (!required) {
        tag.other = newSymbol(Kind::error);
        row.insert(tag.other, -coeff);
        objective.insert(tag.other, weight);
      }
      break;
    }
    case Relation::equal:
      if (!required) {
        tag.marker = newSymbol(Kind::error);
        tag.other = newSymbol(Kind::error);
        row.insert(tag.marker, -1.0);
        row.insert(tag.other, 1.0);
        objective.insert(tag.marker, weight);
        objective.insert(tag.other, weight);
      } else {
        tag.marker = newSymbol(Kind::dummy);
        row.insert(tag.marker, 1.0);
      }
      break;
    }
    if (row.constant < 0) {
      row.reverseSign();
    }
    return row;
  }

  std::uint32_t chooseSubject(const Row& row, const Tag& tag) const {
    for (const Cell& c : row.cells) {
      if (kinds[c.sym] == Kind::external) {
        return c.sym;
      }
    }
    for (std::uint32_t s : {tag.marker, tag.other}) {
      if (s != kNone && (kinds[s] == Kind::slack || kinds[s] == Kind::error) && row.coefficientFor(s) < 0) {
        return s;
      }
    }
    return kNone;
  }

  bool allDummies(const Row& row) const {
    return std::all_of(row.cells.begin(), row.cells.end(), [&](const Cell& c) { return kinds[c.sym] == Kind::dummy; });
  }

  void substitute(std::uint32_t s, const Row& row) {
    for (BasicRow& br : rows) {
      if (br.row.substitute(s, row) && kinds[br.sym] != Kind::external && br.row.constant < 0) {
        infeasible.push_back(br.sym);
      }
    }
    objective.substitute(s, row);
    if (artificial) {
      artificial->substitute(s, row);
    }
  }

  void pivot(std::uint32_t leaving, std::uint32_t entering) {
    Row row = takeRow(leaving);
    row.solveFor(leaving, entering);
    substitute(entering, row);
    addRow(entering, std::move(row));
  }

  // Primal simplex on `obj`; coefficients above -epsilon count as zero (rounding noise, not a direction that
  // improves anything: treating it as one stopped the search early at an unbounded ray and left real
  // improvements undone).
  bool optimize(const Row& obj, double epsilon) {
    for (int guard = 0; guard < 100000; ++guard) {
      std::uint32_t entering = kNone;
      for (const Cell& c : obj.cells) {
        if (kinds[c.sym] != Kind::dummy && c.coeff < -epsilon) {
          entering = c.sym;
          break;
        }
      }
      if (entering == kNone) {
        return true;
      }
      std::uint32_t leaving = kNone;
      double best = std::numeric_limits<double>::max();
      for (const BasicRow& br : rows) {
        if (kinds[br.sym] == Kind::external) {
          continue;
        }
        const double c = br.row.coefficientFor(entering);
        if (c < 0) {
          const double r = -br.row.constant / c;
          if (r < best || (r == best && br.sym < leaving)) {
            best = r;
            leaving = br.sym;
          }
        }
      }
      if (leaving == kNone) {
        return false; // unbounded objective
      }
      pivot(leaving, entering);
    }
    return false;
  }

  bool dualOptimize() {
    while (!infeasible.empty()) {
      const std::uint32_t leaving = infeasible.back();
      infeasible.pop_back();
      Row* row = rowFor(leaving);
      if (!row || row->constant > -kEpsilon) {
        continue;
      }
      std::uint32_t entering = kNone;
      double ratio = std::numeric_limits<double>::max();
      for (const Cell& c : row->cells) {
        if (c.coeff > 0 && kinds[c.sym] != Kind::dummy) {
          const double o = objective.coefficientFor(c.sym);
          const double r = (std::abs(o) < objectiveEpsilon ? 0.0 : o) / c.coeff;
          if (r < ratio) {
            ratio = r;
            entering = c.sym;
          }
        }
      }
      if (entering == kNone) {
        infeasible.clear();
        return false;
      }
      pivot(leaving, entering);
    }
    return true;
  }

  // Adds a row that has no obvious subject by minimising an artificial variable. On failure the tableau is
  // left as it was before (the artificial row only pivots on existing rows, which keeps them equivalent).
  bool addWithArtificialVariable(const Row& row) {
    const std::uint32_t art = newSymbol(Kind::slack);
    addRow(art, row);
    Row artObjective = row;
    artificial = &artObjective;
    const bool optimized = optimize(artObjective, kEpsilon);
    artificial = nullptr;
    const bool success = optimized && nearZero(artObjective.constant);
    if (rowFor(art)) {
      Row r = takeRow(art);
      if (!success) {
        return false;
      }
      if (r.cells.empty()) {
        return true;
      }
      std::uint32_t entering = kNone;
      for (const Cell& c : r.cells) {
        if (kinds[c.sym] == Kind::slack || kinds[c.sym] == Kind::error) {
          entering = c.sym;
          break;
        }
      }
      if (entering == kNone) {
        return false;
      }
      r.solveFor(art, entering);
      substitute(entering, r);
      addRow(entering, std::move(r));
    }
    for (BasicRow& br : rows) {
      br.row.remove(art);
    }
    objective.remove(art);
    return success;
  }

  void removeMarkerEffects(std::uint32_t marker, double weight) {
    if (Row* r = rowFor(marker)) {
      objective.insertRow(*r, -weight);
    } else {
      objective.insert(marker, -weight);
    }
  }

  std::uint32_t markerLeavingRow(std::uint32_t marker) const {
    double r1 = std::numeric_limits<double>::max(), r2 = r1;
    std::uint32_t first = kNone, second = kNone, third = kNone;
    for (const BasicRow& br : rows) {
      const double c = br.row.coefficientFor(marker);
      if (c == 0) {
        continue;
      }
      if (kinds[br.sym] == Kind::external) {
        third = br.sym;
      } else if (c < 0) {
        const double r = -br.row.constant / c;
        if (r < r1) {
          r1 = r;
          first = br.sym;
        }
      } else {
        const double r = br.row.constant / c;
        if (r < r2) {
          r2 = r;
          second = br.sym;
        }
      }
    }
    return first != kNone ? first : second != kNone ? second : third;
  }

  std::expected<ConstraintId, SolverError> add(ConstraintInfo info) {
    Tag tag;
    Row row = createRow(info, tag);
    std::uint32_t subject = chooseSubject(row, tag);
    if (subject == kNone && allDummies(row)) {
      if (!nearZero(row.constant)) {
        return std::unexpected(SolverError::unsatisfiable);
      }
      subject = tag.marker;
    }
    if (subject == kNone) {
      if (!addWithArtificialVariable(row)) {
        if (info.priority < kRequired) {
          // Cannot happen for a constraint with error variables; keep the objective clean regardless.
          removeErrorTerms(tag, info);
        }
        optimize(objective, objectiveEpsilon);
        return std::unexpected(SolverError::unsatisfiable);
      }
    } else {
      row.solveFor(subject);
      substitute(subject, row);
      addRow(subject, std::move(row));
    }
    info.tag = tag;
    info.alive = true;
    ConstraintId id;
    if (!freeIds.empty()) {
      id = freeIds.back();
      freeIds.pop_back();
      constraints[id] = std::move(info);
    } else {
      id = static_cast<ConstraintId>(constraints.size());
      constraints.push_back(std::move(info));
    }
    ++liveCount;
    if (!optimize(objective, objectiveEpsilon)) {
      return std::unexpected(SolverError::internal);
    }
    return id;
  }

  void removeErrorTerms(const Tag& tag, const ConstraintInfo& info) {
    const double weight = info.weight > 0 ? info.weight : Solver::strength(info.priority);
    for (std::uint32_t s : {tag.marker, tag.other}) {
      if (s != kNone && kinds[s] == Kind::error) {
        removeMarkerEffects(s, weight);
      }
    }
  }

  bool remove(ConstraintId id) {
    if (id >= constraints.size() || !constraints[id].alive) {
      return false;
    }
    ConstraintInfo& info = constraints[id];
    info.alive = false;
    --liveCount;
    freeIds.push_back(id);
    if (info.priority < kRequired) {
      removeErrorTerms(info.tag, info);
    }
    const std::uint32_t marker = info.tag.marker;
    if (rowFor(marker)) {
      takeRow(marker);
    } else {
      const std::uint32_t leaving = markerLeavingRow(marker);
      if (leaving != kNone) {
        pivot(leaving, marker);
        takeRow(marker);
      }
    }
    optimize(objective, objectiveEpsilon);
    return true;
  }

  // The constraint's equation is expression + a·marker (+ error terms) = 0. Adding `delta` to its constant is the
  // same system with the marker shifted by delta/a, so only row constants move: the marker's own row when it is
  // basic, else every row that holds it. Rows pushed below zero are queued for the dual simplex. Returns false when
  // a row pinned to zero (a required equality made redundant by others) would move: that change conflicts.
  bool shiftRows(const ConstraintInfo& info, double delta) {
    const std::uint32_t marker = info.tag.marker;
    const double a =
        info.relation == Relation::greaterThanOrEqual || (info.relation == Relation::equal && info.priority < kRequired)
            ? -1.0
            : 1.0;
    const auto moved = [&](std::uint32_t sym, const Row& row) {
      if (kinds[sym] == Kind::external) {
        return true;
      }
      if (kinds[sym] == Kind::dummy) {
        return nearZero(row.constant);
      }
      if (row.constant < 0) {
        infeasible.push_back(sym);
      }
      return true;
    };
    if (Row* r = rowFor(marker)) {
      r->constant -= delta / a;
      return moved(marker, *r);
    }
    if (info.tag.other != kNone && info.relation == Relation::equal) {
      if (Row* o = rowFor(info.tag.other)) {
        o->constant -= delta; // the other error variable enters with +1
        return moved(info.tag.other, *o);
      }
    }
    bool fits = true;
    for (BasicRow& br : rows) {
      const double c = br.row.coefficientFor(marker);
      if (c != 0) {
        br.row.constant += c * delta / a;
        fits = moved(br.sym, br.row) && fits;
      }
    }
    return fits;
  }

  // Changes a constraint's constant in place and restores feasibility with the dual simplex (the objective's
  // coefficients are unchanged, so the basis stays optimal once it is feasible again). On a conflict the old
  // constant is restored, the tableau made feasible again, and false returned.
  bool shiftConstant(ConstraintId id, double constant) {
    ConstraintInfo& info = constraints[id];
    const double old = info.expression.constant;
    const double delta = constant - old;
    info.expression.constant = constant;
    if (shiftRows(info, delta) && dualOptimize()) {
      return true;
    }
    infeasible.clear();
    info.expression.constant = old;
    shiftRows(info, -delta);
    for (const BasicRow& br : rows) {
      if (kinds[br.sym] != Kind::external && br.row.constant < 0) {
        infeasible.push_back(br.sym);
      }
    }
    dualOptimize();
    return false;
  }
};

Solver::Solver() : impl_(std::make_unique<Impl>()) {}
Solver::~Solver() = default;
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

Variable Solver::newVariable() {
  return Variable{impl_->newSymbol(Kind::external)};
}

std::expected<ConstraintId, SolverError> Solver::addConstraint(const Expression& lhs, Relation r, const Expression& rhs,
                                                               double priority) {
  ConstraintInfo info;
  info.expression = lhs - rhs;
  info.relation = r;
  info.priority = std::clamp(priority, 1.0, kRequired);
  return impl_->add(std::move(info));
}

bool Solver::removeConstraint(ConstraintId id) {
  return impl_->remove(id);
}

bool Solver::hasConstraint(ConstraintId id) const {
  return id < impl_->constraints.size() && impl_->constraints[id].alive;
}

std::expected<void, SolverError> Solver::setConstant(ConstraintId id, double constant) {
  if (!hasConstraint(id)) {
    return std::unexpected(SolverError::unknownConstraint);
  }
  if (constant == impl_->constraints[id].expression.constant) {
    return {};
  }
  if (impl_->shiftConstant(id, constant)) {
    return {};
  }
  if (impl_->constraints[id].priority < kRequired) {
    return std::unexpected(SolverError::internal); // error variables always leave room: cannot happen
  }
  impl_->remove(id);
  return std::unexpected(SolverError::unsatisfiable);
}

std::expected<void, SolverError> Solver::addEditVariable(Variable v, double priority) {
  if (impl_->edits.contains(v.id)) {
    return std::unexpected(SolverError::duplicateEditVariable);
  }
  ConstraintInfo info;
  info.expression = Expression(v);
  info.relation = Relation::equal;
  // Edits always carry error variables; a required-strength edit outweighs every prioritised constraint.
  info.priority = std::clamp(priority, 1.0, kRequired - 1e-6);
  if (priority >= kRequired) {
    info.weight = Solver::strength(kRequired);
  }
  auto id = impl_->add(std::move(info));
  if (!id) {
    return std::unexpected(id.error());
  }
  impl_->edits[v.id] = {*id, 0};
  return {};
}

std::expected<void, SolverError> Solver::removeEditVariable(Variable v) {
  auto it = impl_->edits.find(v.id);
  if (it == impl_->edits.end()) {
    return std::unexpected(SolverError::unknownEditVariable);
  }
  impl_->remove(it->second.constraint);
  impl_->edits.erase(it);
  return {};
}

bool Solver::hasEditVariable(Variable v) const {
  return impl_->edits.contains(v.id);
}

std::expected<void, SolverError> Solver::suggestValue(Variable v, double value) {
  auto it = impl_->edits.find(v.id);
  if (it == impl_->edits.end()) {
    return std::unexpected(SolverError::unknownEditVariable);
  }
  return setConstant(it->second.constraint, -value);
}

double Solver::value(Variable v) const {
  if (v.id >= impl_->rowOf.size()) {
    return 0;
  }
  const std::int32_t i = impl_->rowOf[v.id];
  return i < 0 ? 0.0 : impl_->rows[static_cast<std::size_t>(i)].row.constant;
}

std::size_t Solver::constraintCount() const {
  return impl_->liveCount;
}

std::vector<ConstraintId> Solver::violatedRequiredConstraints(double tolerance) const {
  std::vector<ConstraintId> out;
  for (std::size_t i = 0; i < impl_->constraints.size(); ++i) {
    const ConstraintInfo& c = impl_->constraints[i];
    if (!c.alive || c.priority < kRequired) {
      continue;
    }
    double v = c.expression.constant;
    for (const Term& t : c.expression.terms) {
      v += t.coefficient * value(t.variable);
    }
    const bool holds = c.relation == Relation::equal             ? std::abs(v) <= tolerance
                       : c.relation == Relation::lessThanOrEqual ? v <= tolerance
                                                                 : v >= -tolerance;
    if (!holds) {
      out.push_back(static_cast<ConstraintId>(i));
    }
  }
  return out;
}

} // namespace ui::cassowary
