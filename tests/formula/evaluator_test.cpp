#include "formula/evaluator.h"
#include "testenv.h"

class EvaluatorTest : public TalloryTest {};
TEST_F(EvaluatorTest, Smoke) { EXPECT_EQ(EvalFormula("2 * (3 + 4)"), "14"); }
