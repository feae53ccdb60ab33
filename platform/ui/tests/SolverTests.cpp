#include "platform/ui/Solver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>

using namespace ui::cassowary;

namespace {
constexpr double kEps = 1e-6;
}

TEST(Solver, RequiredEqualitiesAndInequalities) {
  Solver s;
  const Variable left = s.newVariable(), width = s.newVariable(), right = s.newVariable();
  ASSERT_TRUE(s.addConstraint(right, Relation::equal, Expression(left) + width));
  ASSERT_TRUE(s.addConstraint(left, Relation::equal, 20.0));
  ASSERT_TRUE(s.addConstraint(width, Relation::greaterThanOrEqual, 100.0));
  ASSERT_TRUE(s.addConstraint(width, Relation::equal, 50.0, 500)); // wants 50, may not go below 100
  EXPECT_NEAR(s.value(left), 20, kEps);
  EXPECT_NEAR(s.value(width), 100, kEps);
  EXPECT_NEAR(s.value(right), 120, kEps);
}

TEST(Solver, HigherPriorityWinsAndWeakerOnesTakeOverWhenItGoes) {
  struct Case {
    double p1, p2, expected;
  };
  for (const Case& c :
       {Case{1000, 999, 100}, Case{999, 750, 100}, Case{750, 999, 200}, Case{250, 750, 200}, Case{251, 250, 100}}) {
    Solver s;
    const Variable x = s.newVariable();
    const auto a = s.addConstraint(x, Relation::equal, 100.0, c.p1);
    ASSERT_TRUE(a);
    ASSERT_TRUE(s.addConstraint(x, Relation::equal, 200.0, c.p2));
    EXPECT_NEAR(s.value(x), c.expected, kEps) << c.p1 << " vs " << c.p2;
    s.removeConstraint(*a);
    EXPECT_NEAR(s.value(x), 200, kEps);
  }
}

TEST(Solver, UnsatisfiableRequiredConstraintIsRefusedAndLeavesTheSystemIntact) {
  Solver s;
  const Variable x = s.newVariable(), y = s.newVariable();
  ASSERT_TRUE(s.addConstraint(x, Relation::equal, 10.0));
  ASSERT_TRUE(s.addConstraint(y, Relation::equal, Expression(x) + 5.0));
  ASSERT_TRUE(s.addConstraint(y, Relation::lessThanOrEqual, 100.0));
  const auto bad = s.addConstraint(y, Relation::greaterThanOrEqual, 50.0);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), SolverError::unsatisfiable);
  const auto bad2 = s.addConstraint(x, Relation::equal, 11.0);
  ASSERT_FALSE(bad2);
  EXPECT_EQ(s.constraintCount(), 3u);
  EXPECT_NEAR(s.value(x), 10, kEps);
  EXPECT_NEAR(s.value(y), 15, kEps);
  // The system still takes new work.
  ASSERT_TRUE(s.addConstraint(y, Relation::equal, 30.0, 500));
  EXPECT_NEAR(s.value(y), 15, kEps);
}

TEST(Solver, EditVariablesFollowSuggestedValues) {
  Solver s;
  const Variable width = s.newVariable(), half = s.newVariable(), fixed = s.newVariable();
  ASSERT_TRUE(s.addConstraint(Expression(half) * 2.0, Relation::equal, width));
  ASSERT_TRUE(s.addConstraint(fixed, Relation::lessThanOrEqual, Expression(width) - 10.0));
  ASSERT_TRUE(s.addConstraint(fixed, Relation::equal, 300.0, 750));
  ASSERT_TRUE(s.addEditVariable(width, 1000));
  EXPECT_FALSE(s.addEditVariable(width, 1000));
  for (double w : {375.0, 320.0, 414.0, 100.0, 375.0}) {
    ASSERT_TRUE(s.suggestValue(width, w));
    EXPECT_NEAR(s.value(width), w, kEps);
    EXPECT_NEAR(s.value(half), w / 2, kEps);
    EXPECT_NEAR(s.value(fixed), std::min(300.0, w - 10), kEps);
  }
  // A required constraint beats even a required-strength edit.
  ASSERT_TRUE(s.addConstraint(width, Relation::lessThanOrEqual, 200.0));
  ASSERT_TRUE(s.suggestValue(width, 375));
  EXPECT_NEAR(s.value(width), 200, kEps);
  ASSERT_TRUE(s.removeEditVariable(width));
  EXPECT_FALSE(s.suggestValue(width, 1));
}

TEST(Solver, ChangingConstantsInPlace) {
  Solver s;
  const Variable x = s.newVariable(), y = s.newVariable();
  const auto req = s.addConstraint(Expression(x) - 40.0, Relation::equal, 0.0);       // x == 40
  const auto pref = s.addConstraint(Expression(y) - 10.0, Relation::equal, 0.0, 500); // y == 10 @500
  ASSERT_TRUE(s.addConstraint(y, Relation::greaterThanOrEqual, x));
  ASSERT_TRUE(req && pref);
  EXPECT_NEAR(s.value(y), 40, kEps);
  ASSERT_TRUE(s.setConstant(*req, -5.0)); // x == 5
  EXPECT_NEAR(s.value(x), 5, kEps);
  EXPECT_NEAR(s.value(y), 10, kEps);
  ASSERT_TRUE(s.setConstant(*pref, -70.0)); // y == 70 @500
  EXPECT_NEAR(s.value(y), 70, kEps);
  EXPECT_TRUE(s.hasConstraint(*req));
  EXPECT_FALSE(s.setConstant(12345, 1.0));
}

TEST(Solver, IncrementalAddAndRemoveMatchFromScratch) {
  // A row of items: each at least `gap` after the previous, each preferring a target at its own priority.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> target(0, 400), gap(5, 30);
  struct Spec {
    int a, b;
    double c;
    Relation r;
    double p;
  };
  const int n = 30;
  std::vector<Spec> specs;
  for (int i = 1; i < n; ++i) {
    specs.push_back({i, i - 1, gap(rng), Relation::greaterThanOrEqual, 1000});
    specs.push_back({i, -1, target(rng), Relation::equal, 100.0 + 29 * i});
  }
  specs.push_back({0, -1, 0, Relation::equal, 1000});
  auto build = [&](Solver& s, std::vector<Variable>& vars, const std::vector<bool>& use) {
    vars.clear();
    for (int i = 0; i < n; ++i) {
      vars.push_back(s.newVariable());
    }
    std::vector<ConstraintId> ids;
    for (std::size_t k = 0; k < specs.size(); ++k) {
      const Spec& sp = specs[k];
      const Expression rhs = sp.b < 0 ? Expression(sp.c) : Expression(vars[sp.b]) + sp.c;
      ids.push_back(use[k] ? *s.addConstraint(vars[sp.a], sp.r, rhs, sp.p) : ConstraintId{});
    }
    return ids;
  };
  std::vector<bool> all(specs.size(), true), some(specs.size(), true);
  for (std::size_t k = 0; k < specs.size(); k += 3) {
    some[k] = false;
  }
  Solver incremental;
  std::vector<Variable> iv;
  const auto ids = build(incremental, iv, all);
  for (std::size_t k = 0; k < specs.size(); ++k) {
    if (!some[k]) {
      ASSERT_TRUE(incremental.removeConstraint(ids[k]));
    }
  }
  Solver scratch;
  std::vector<Variable> sv;
  build(scratch, sv, some);
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(incremental.value(iv[i]), scratch.value(sv[i]), 1e-6) << i;
  }
}

TEST(Solver, EqualPrioritiesSettleAShortfallWithoutANegativeSizeWhenSizesAreBounded) {
  // Two widths on a line of width w: t + b + 32 == w; each wants its intrinsic width at 250 (not more) and
  // 750 (not less). Too long a line is a tie between the two; a bound just below required keeps both >= 0.
  for (const bool badgeFirst : {false, true}) {
    for (const bool bounded : {false, true}) {
      Solver s;
      const Variable w = s.newVariable(), t = s.newVariable(), b = s.newVariable();
      ASSERT_TRUE(s.addConstraint(Expression(t) + b + 32.0, Relation::equal, w));
      auto label = [&](Variable v, double intrinsic) {
        const auto hug = s.addConstraint(v, Relation::lessThanOrEqual, intrinsic, 250);
        const auto resist = s.addConstraint(v, Relation::greaterThanOrEqual, intrinsic, 750);
        if (bounded) {
          EXPECT_TRUE(s.addConstraint(v, Relation::greaterThanOrEqual, 0.0, 999.5));
        }
        return std::pair{*hug, *resist};
      };
      std::pair<ConstraintId, ConstraintId> title;
      if (badgeFirst) {
        label(b, 32);
        title = label(t, 53);
      } else {
        title = label(t, 53);
        label(b, 32);
      }
      ASSERT_TRUE(s.addEditVariable(w, 1000));
      ASSERT_TRUE(s.suggestValue(w, 375));
      // The title text grows: its intrinsic width changes in place.
      ASSERT_TRUE(s.setConstant(title.second, -449));
      ASSERT_TRUE(s.setConstant(title.first, -449));
      SCOPED_TRACE(testing::Message() << "badge first " << badgeFirst << ", bounded " << bounded);
      EXPECT_NEAR(s.value(t) + s.value(b), 343, kEps);
      if (bounded) {
        EXPECT_GE(s.value(b), -kEps);
        EXPECT_GE(s.value(t), -kEps);
        // Required constraints still win over the bound.
        ASSERT_TRUE(s.suggestValue(w, 375));
        ASSERT_TRUE(s.addConstraint(w, Relation::equal, 20.0));
        EXPECT_NEAR(s.value(t) + s.value(b), -12, kEps);
      }
      EXPECT_TRUE(s.violatedRequiredConstraints().empty());
    }
  }
}

TEST(Solver, RandomEditsKeepRequiredConstraintsAndMatchARebuild) {
  // Random adds, removes, constant changes and suggestions; after each step every required constraint holds and
  // the weighted error equals that of a solver built from scratch with the same constraints.
  struct Spec {
    int a, b;
    double k, c;
    Relation r;
    double p;
  };
  std::mt19937 rng(11);
  const int n = 8;
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  const double priorities[] = {1000, 1000, 999, 750, 750, 500, 250, 250};
  auto expression = [](const Spec& sp, const std::vector<Variable>& v) {
    Expression e = Expression(v[static_cast<std::size_t>(sp.a)]) + sp.c;
    if (sp.b >= 0) {
      e = e - Expression(v[static_cast<std::size_t>(sp.b)]) * sp.k;
    }
    return e;
  };
  auto cost = [&](const Solver& s, const std::vector<Variable>& v, const std::map<ConstraintId, Spec>& live,
                  double suggested) {
    double total = std::abs(s.value(v[0]) - suggested) * Solver::strength(1000);
    for (const auto& [id, sp] : live) {
      if (sp.p >= kRequired) {
        continue;
      }
      double x = sp.c + s.value(v[static_cast<std::size_t>(sp.a)]);
      if (sp.b >= 0) {
        x -= sp.k * s.value(v[static_cast<std::size_t>(sp.b)]);
      }
      const double e = sp.r == Relation::equal             ? std::abs(x)
                       : sp.r == Relation::lessThanOrEqual ? std::max(0.0, x)
                                                           : std::max(0.0, -x);
      total += e * Solver::strength(sp.p);
    }
    return total;
  };
  Solver s;
  std::vector<Variable> vars;
  for (int i = 0; i < n; ++i) {
    vars.push_back(s.newVariable());
  }
  ASSERT_TRUE(s.addEditVariable(vars[0], 1000));
  double suggested = 300;
  ASSERT_TRUE(s.suggestValue(vars[0], suggested));
  std::map<ConstraintId, Spec> live;
  for (int step = 0; step < 400; ++step) {
    const int op = live.size() < 6 ? 0 : pick(0, 5);
    if (op <= 1) {
      Spec sp{pick(0, n - 1),
              pick(-1, n - 1),
              pick(0, 3) == 0 ? 0.5 : 1.0,
              std::round(real(-200, 200)),
              static_cast<Relation>(pick(0, 2)),
              priorities[pick(0, 7)]};
      if (sp.b == sp.a) {
        sp.b = -1;
      }
      if (const auto id = s.addConstraint(expression(sp, vars), sp.r, 0.0, sp.p)) {
        live[*id] = sp;
      }
    } else if (op == 2) {
      auto it = std::next(live.begin(), pick(0, static_cast<int>(live.size()) - 1));
      ASSERT_TRUE(s.removeConstraint(it->first));
      live.erase(it);
    } else if (op <= 4) {
      auto it = std::next(live.begin(), pick(0, static_cast<int>(live.size()) - 1));
      const double c = std::round(real(-200, 200));
      if (s.setConstant(it->first, c)) {
        it->second.c = c;
      } else {
        EXPECT_FALSE(s.hasConstraint(it->first)) << "step " << step; // a required one that no longer fits is dropped
        live.erase(it);
      }
    } else {
      suggested = std::round(real(0, 600));
      ASSERT_TRUE(s.suggestValue(vars[0], suggested));
    }
    ASSERT_TRUE(s.violatedRequiredConstraints().empty()) << "step " << step;
    Solver fresh;
    std::vector<Variable> fv;
    for (int i = 0; i < n; ++i) {
      fv.push_back(fresh.newVariable());
    }
    for (const auto& [id, sp] : live) {
      ASSERT_TRUE(fresh.addConstraint(expression(sp, fv), sp.r, 0.0, sp.p)) << "step " << step;
    }
    ASSERT_TRUE(fresh.addEditVariable(fv[0], 1000));
    ASSERT_TRUE(fresh.suggestValue(fv[0], suggested));
    const double a = cost(s, vars, live, suggested), b = cost(fresh, fv, live, suggested);
    // Values are exact to about 1e-12, so with weights up to 1e10 the costs agree to about 1e-2.
    ASSERT_NEAR(a, b, std::max(1e-6 * b, 10.0)) << "step " << step;
  }
}

TEST(Solver, ConstantChangesInPlace) {
  // x is held by the changed constraint; y == x + 5 is required, so it follows x through the tableau.
  struct Case {
    const char* name;
    Relation relation;
    double priority;
    double before, after; // constant c of `x + c relation 0`
    double xBefore, xAfter;
  };
  // x prefers 50 at 500 throughout.
  const Case cases[] = {
      // Required equality: its marker is never basic, every row holding it moves.
      {"required equality", Relation::equal, kRequired, -40, -5, 40, 5},
      // Required x >= 10 with x at 50: the slack is basic (40); at x >= 80 it goes negative and the dual simplex
      // brings x up to the bound.
      {"required inequality pushed past the value", Relation::greaterThanOrEqual, kRequired, -10, -80, 50, 80},
      // Required x <= 30 binds (slack not basic); relaxing it to 70 frees x to reach its preference.
      {"required inequality relaxed", Relation::lessThanOrEqual, kRequired, -30, -70, 30, 50},
      {"required inequality tightened", Relation::lessThanOrEqual, kRequired, -70, -30, 50, 30},
      // Stronger optional constraints: their error variables take the change.
      {"optional equality", Relation::equal, 750, -40, -5, 40, 5},
      {"optional inequality becomes violated", Relation::greaterThanOrEqual, 750, -10, -80, 50, 80},
      // A weaker one loses to the preference either way.
      {"weaker optional equality", Relation::equal, 250, -40, -5, 50, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solver s;
    const Variable x = s.newVariable(), y = s.newVariable();
    ASSERT_TRUE(s.addConstraint(y, Relation::equal, Expression(x) + 5.0));
    ASSERT_TRUE(s.addConstraint(x, Relation::equal, 50.0, 500));
    const auto id = s.addConstraint(Expression(x) + c.before, c.relation, 0.0, c.priority);
    ASSERT_TRUE(id);
    EXPECT_NEAR(s.value(x), c.xBefore, kEps);
    ASSERT_TRUE(s.setConstant(*id, c.after));
    EXPECT_NEAR(s.value(x), c.xAfter, kEps);
    EXPECT_NEAR(s.value(y), c.xAfter + 5, kEps);
    EXPECT_TRUE(s.violatedRequiredConstraints().empty());
    EXPECT_TRUE(s.hasConstraint(*id));
    EXPECT_EQ(s.constraintCount(), 3u);
    // And back again.
    ASSERT_TRUE(s.setConstant(*id, c.before));
    EXPECT_NEAR(s.value(x), c.xBefore, kEps);
  }
}

TEST(Solver, RequiredConstantChangeThatConflictsDropsTheConstraint) {
  // x + y == 10 and x >= 4 are required; y would rather be 0 (so x 10).
  struct Case {
    const char* name;
    bool equality;
    double conflicting;           // the changed constant that cannot hold
    double xWithout, yWithout;    // values once it is dropped
    double fitting, xBack, yBack; // a constant it comes back with
  };
  const Case cases[] = {
      // With x == 4 also required, y == 6 is redundant: its marker is basic in a row of markers pinned to zero,
      // and any other constant contradicts the rest.
      {"redundant equality", true, -7, 4, 6, -6, 4, 6},
      // x <= 6 binds; below 4 the dual simplex finds nothing to pivot on.
      {"binding inequality", false, -2, 10, 0, -8, 8, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solver s;
    const Variable x = s.newVariable(), y = s.newVariable();
    ASSERT_TRUE(s.addConstraint(Expression(x) + y, Relation::equal, 10.0));
    ASSERT_TRUE(s.addConstraint(x, Relation::greaterThanOrEqual, 4.0));
    ASSERT_TRUE(s.addConstraint(y, Relation::equal, 0.0, 250));
    if (c.equality) {
      ASSERT_TRUE(s.addConstraint(x, Relation::equal, 4.0));
    }
    const Expression changedExpression = c.equality ? Expression(y) - 6.0 : Expression(x) - 6.0;
    const Relation relation = c.equality ? Relation::equal : Relation::lessThanOrEqual;
    const auto changed = s.addConstraint(changedExpression, relation, 0.0);
    ASSERT_TRUE(changed);
    EXPECT_NEAR(s.value(x), c.equality ? 4 : 6, kEps);
    const std::size_t count = s.constraintCount();
    const auto r = s.setConstant(*changed, c.conflicting);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), SolverError::unsatisfiable);
    EXPECT_FALSE(s.hasConstraint(*changed));
    EXPECT_EQ(s.constraintCount(), count - 1);
    EXPECT_TRUE(s.violatedRequiredConstraints().empty());
    EXPECT_NEAR(s.value(x), c.xWithout, kEps);
    EXPECT_NEAR(s.value(y), c.yWithout, kEps);
    // It comes back at a constant that fits.
    ASSERT_TRUE(s.addConstraint(Expression(c.equality ? y : x) + c.fitting, relation, 0.0));
    EXPECT_NEAR(s.value(x), c.xBack, kEps);
    EXPECT_NEAR(s.value(y), c.yBack, kEps);
  }
}

TEST(Solver, ConstantChangeOfAConstraintNotInTheSolverIsUnknown) {
  Solver s;
  const Variable x = s.newVariable();
  const auto id = s.addConstraint(x, Relation::equal, 10.0);
  ASSERT_TRUE(id);
  for (const ConstraintId unknown : {*id + 1, ConstraintId{12345}}) {
    const auto r = s.setConstant(unknown, 1.0);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), SolverError::unknownConstraint);
  }
  ASSERT_TRUE(s.removeConstraint(*id));
  const auto r = s.setConstant(*id, 1.0);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), SolverError::unknownConstraint);
  EXPECT_EQ(s.constraintCount(), 0u);
}

TEST(Solver, RandomConstantChangesInPlaceMatchAFreshSolver) {
  // Random systems whose optimum is unique (every priority differs and every variable has a weak target of its
  // own), changed constant by constant in place; after each change the values equal those of a solver built from
  // scratch with the constants as they are now. Required changes that no longer fit drop their constraint.
  struct Spec {
    int a, b;
    double k, c;
    Relation r;
    double p;
  };
  auto expression = [](const Spec& sp, const std::vector<Variable>& v) {
    Expression e = Expression(v[static_cast<std::size_t>(sp.a)]) + sp.c;
    if (sp.b >= 0) {
      e = e - Expression(v[static_cast<std::size_t>(sp.b)]) * sp.k;
    }
    return e;
  };
  int conflicts = 0, changes = 0;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    std::vector<int> priorities(999);
    std::iota(priorities.begin(), priorities.end(), 1);
    std::shuffle(priorities.begin(), priorities.end(), rng);
    std::size_t nextPriority = 0;
    const int n = pick(3, 8);
    std::vector<Spec> specs;
    for (int i = 0; i < n; ++i) {
      specs.push_back({i, -1, 1, -std::round(real(0, 300)), Relation::equal, double(priorities[nextPriority++])});
    }
    for (int i = pick(n, 3 * n); i > 0; --i) {
      Spec sp{pick(0, n - 1),
              pick(-1, n - 1),
              pick(0, 3) == 0 ? 0.5 : 1.0,
              std::round(real(-150, 150)),
              static_cast<Relation>(pick(0, 2)),
              0};
      sp.b = sp.b == sp.a ? -1 : sp.b;
      sp.p = pick(0, 2) == 0 ? kRequired : double(priorities[nextPriority++]);
      specs.push_back(sp);
    }
    Solver s;
    std::vector<Variable> vars;
    for (int i = 0; i < n; ++i) {
      vars.push_back(s.newVariable());
    }
    std::map<ConstraintId, Spec> live; // in the order added: a fresh solver adds them the same way
    std::vector<ConstraintId> order;
    for (const Spec& sp : specs) {
      if (const auto id = s.addConstraint(expression(sp, vars), sp.r, 0.0, sp.p)) {
        live[*id] = sp;
        order.push_back(*id);
      }
    }
    for (int step = 0; step < 25; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step);
      const ConstraintId id = order[static_cast<std::size_t>(pick(0, static_cast<int>(order.size()) - 1))];
      Spec& sp = live.at(id);
      const double c = pick(0, 3) == 0 ? sp.c + pick(-3, 3) : std::round(real(-150, 150));
      ++changes;
      if (const auto r = s.setConstant(id, c); r) {
        sp.c = c;
      } else {
        ASSERT_EQ(r.error(), SolverError::unsatisfiable);
        ASSERT_EQ(sp.p, kRequired);
        EXPECT_FALSE(s.hasConstraint(id));
        ++conflicts;
        live.erase(id);
        std::erase(order, id);
      }
      ASSERT_TRUE(s.violatedRequiredConstraints().empty());
      Solver fresh;
      std::vector<Variable> fv;
      for (int i = 0; i < n; ++i) {
        fv.push_back(fresh.newVariable());
      }
      for (const ConstraintId o : order) {
        const Spec& f = live.at(o);
        ASSERT_TRUE(fresh.addConstraint(expression(f, fv), f.r, 0.0, f.p));
      }
      for (int i = 0; i < n; ++i) {
        ASSERT_NEAR(s.value(vars[static_cast<std::size_t>(i)]), fresh.value(fv[static_cast<std::size_t>(i)]), 1e-6)
            << "variable " << i;
      }
    }
  }
  // The seeds reach both outcomes of a required change.
  EXPECT_GT(conflicts, 0);
  EXPECT_GT(changes - conflicts, 0);
}
