// Exponentials of an array in the vector units: agreement with the scalar exp over the range of
// the relative humidity's exponents and beyond, the edge values, and results that do not depend
// on a value's position in the array.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "VALLORN_MODEL_VectorExp.h"

using VALLORN_MODEL::vectorExp;
using VALLORN_MODEL::VECTOR_EXP_LANES;

TEST(VectorExp, AgreesWithTheScalarExponentialToAFewUnitsInTheLastPlace) {
	std::vector<double> x;
	// ln of relative humidities from 1e-30 to 1 (liquid pressures down to -1e10 Pa), then the
	// whole range of finite results
	for (int i = 0; i <= 4000; ++i)
		x.push_back(-69.0*i/4000);
	for (int i = 0; i <= 2000; ++i)
		x.push_back(-700.0 + 1400.0*i/2000);
	while (x.size() % VECTOR_EXP_LANES != 0)
		x.push_back(0.0);
	std::vector<double> y = x;
	vectorExp(y.data(), static_cast<unsigned int>(y.size()));
	for (std::size_t i = 0; i < x.size(); ++i) {
		const double exact = std::exp(x[i]);
		ASSERT_NEAR(y[i], exact, 4*std::numeric_limits<double>::epsilon()*exact) << x[i];
	}
}


TEST(VectorExp, EdgeValues) {
	double x[VECTOR_EXP_LANES * 2] = { 0.0, -0.0, -1e-300, 1e-300, -800.0, 800.0,
									   -std::numeric_limits<double>::infinity(), -1.0 };
	vectorExp(x, VECTOR_EXP_LANES * 2);
	EXPECT_EQ(x[0], 1.0);
	EXPECT_EQ(x[1], 1.0);
	EXPECT_EQ(x[2], 1.0);
	EXPECT_EQ(x[3], 1.0);
	EXPECT_EQ(x[4], 0.0);
	EXPECT_TRUE(std::isinf(x[5]));
	EXPECT_EQ(x[6], 0.0);
	EXPECT_NEAR(x[7], 1/M_E, 1e-16);
}


TEST(VectorExp, ResultDoesNotDependOnThePositionInTheArray) {
	const double v = -0.123456789;
	for (unsigned int pos = 0; pos < 2*VECTOR_EXP_LANES; ++pos) {
		std::vector<double> x(2*VECTOR_EXP_LANES, -3.0);
		x[pos] = v;
		vectorExp(x.data(), static_cast<unsigned int>(x.size()));
		double alone[VECTOR_EXP_LANES] = { v };
		vectorExp(alone, VECTOR_EXP_LANES);
		EXPECT_EQ(x[pos], alone[0]) << pos;
	}
}
