/*	Tests of the work-sharing vector kernels: every element written exactly
	once, nothing outside the vector touched, and the same result on one thread,
	outside a parallel region and on several threads.
*/
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <omp.h>

#include <KORMK_VectorOperations.h>

#include "MathKernelTestHelpers.h"

using namespace KORMK;

namespace {

/*! Guard elements around each vector detect writes outside 0 .. n-1. */
const unsigned int GUARD = 9;
const double GUARD_VALUE = -12345.0;

/*! Three vectors with guards; x and y hold distinct values, z is filled with a marker. */
struct Vectors {
	explicit Vectors(unsigned int n_) : n(n_) {
		MKTest::Random rnd(n_ + 1);
		for (std::vector<double> * v : {&x, &y, &z}) {
			v->assign(n + 2*GUARD, GUARD_VALUE);
		}
		for (unsigned int i = 0; i < n; ++i) {
			x[GUARD + i] = rnd();
			y[GUARD + i] = rnd(1, 2);
			z[GUARD + i] = 77.0;
		}
	}
	double * px() { return x.data() + GUARD; }
	double * py() { return y.data() + GUARD; }
	double * pz() { return z.data() + GUARD; }
	bool guardsIntact() const {
		for (const std::vector<double> * v : {&x, &y, &z})
			for (unsigned int g = 0; g < GUARD; ++g)
				if ((*v)[g] != GUARD_VALUE || (*v)[GUARD + n + g] != GUARD_VALUE)
					return false;
		return true;
	}
	unsigned int n;
	std::vector<double> x, y, z;
};

/*! One operation: how to call it, and the expected result vector (computed from the inputs). */
struct Operation {
	const char * name;
	std::function<void(Vectors &)> call;
	std::function<std::vector<double>(Vectors &)> expected; // evaluated before the call
	int target; // 0 x, 1 y, 2 z
};

std::vector<double> slice(std::vector<double> & v, unsigned int n) {
	return std::vector<double>(v.begin() + GUARD, v.begin() + GUARD + n);
}

std::vector<Operation> operations() {
	const double a = 0.75, b = -1.5;
	return {
		{"copyVector", [](Vectors & v) { copyVector(v.n, v.px(), v.py()); },
			[](Vectors & v) { return slice(v.x, v.n); }, 1},
		{"addScaledVector(1)", [](Vectors & v) { addScaledVector(v.n, 1.0, v.px(), v.py()); },
			[](Vectors & v) { std::vector<double> r(v.n); for (unsigned int i = 0; i < v.n; ++i) r[i] = v.px()[i] + v.py()[i]; return r; }, 1},
		{"addScaledVector(a)", [=](Vectors & v) { addScaledVector(v.n, a, v.px(), v.py()); },
			[=](Vectors & v) { std::vector<double> r(v.n); for (unsigned int i = 0; i < v.n; ++i) r[i] = a*v.px()[i] + v.py()[i]; return r; }, 1},
		{"linearCombination", [=](Vectors & v) { linearCombination(v.n, a, v.px(), b, v.py(), v.pz()); },
			[=](Vectors & v) { std::vector<double> r(v.n); for (unsigned int i = 0; i < v.n; ++i) r[i] = a*v.px()[i] + b*v.py()[i]; return r; }, 2},
		{"scaleVectorInto", [=](Vectors & v) { scaleVectorInto(v.n, a, v.px(), v.pz()); },
			[=](Vectors & v) { std::vector<double> r(v.n); for (unsigned int i = 0; i < v.n; ++i) r[i] = a*v.px()[i]; return r; }, 2},
		{"scaleVector", [=](Vectors & v) { scaleVector(v.n, b, v.px()); },
			[=](Vectors & v) { std::vector<double> r(v.n); for (unsigned int i = 0; i < v.n; ++i) r[i] = b*v.px()[i]; return r; }, 0},
		{"subtractVector", [](Vectors & v) { subtractVector(v.n, v.px(), v.py()); },
			[](Vectors & v) { std::vector<double> r(v.n); for (unsigned int i = 0; i < v.n; ++i) r[i] = v.py()[i] - v.px()[i]; return r; }, 1},
	};
}

} // namespace


TEST(VectorOperations, SerialAndParallelAgree) {
	// n = 0 writes nothing; 5 is a head only; 8 one block; 13 head 5 and one block
	const std::vector<unsigned int> sizes = {0, 1, 5, 8, 13, 64, 1003, 4096};
	for (const Operation & op : operations()) {
		for (unsigned int n : sizes) {
			SCOPED_TRACE(std::string(op.name) + ", n = " + std::to_string(n));
			// outside a parallel region
			Vectors serial(n);
			const std::vector<double> expected = op.expected(serial);
			op.call(serial);
			std::vector<double> * targets[3] = {&serial.x, &serial.y, &serial.z};
			EXPECT_EQ(expected, slice(*targets[op.target], n));
			EXPECT_TRUE(serial.guardsIntact());

			// every thread of a parallel region calls the operation with the same arguments
			for (int threads : {1, 2, 3, 8}) {
				SCOPED_TRACE(std::to_string(threads) + " threads");
				Vectors par(n);
#pragma omp parallel num_threads(threads)
				{
					op.call(par);
				}
				std::vector<double> * ptargets[3] = {&par.x, &par.y, &par.z};
				EXPECT_EQ(expected, slice(*ptargets[op.target], n));
				EXPECT_TRUE(par.guardsIntact());
			}
		}
	}
}


TEST(VectorOperations, ConsecutiveCallsInOneRegion) {
	// y = x; y += 2 x; y -= x; x = 0.5 y  ->  y = 2 x0, x = x0, all in one parallel region
	const unsigned int n = 1029;
	Vectors v(n);
	const std::vector<double> x0 = slice(v.x, n);
#pragma omp parallel num_threads(4)
	{
		copyVector(n, v.px(), v.py());
		addScaledVector(n, 2.0, v.px(), v.py());
		subtractVector(n, v.px(), v.py());
		scaleVectorInto(n, 0.5, v.py(), v.px());
	}
	for (unsigned int i = 0; i < n; ++i) {
		EXPECT_DOUBLE_EQ(2.0*x0[i], v.py()[i]);
		EXPECT_DOUBLE_EQ(x0[i], v.px()[i]);
	}
	EXPECT_TRUE(v.guardsIntact());
}
