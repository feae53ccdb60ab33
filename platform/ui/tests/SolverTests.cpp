#include "platform/ui/Solver.h"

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
