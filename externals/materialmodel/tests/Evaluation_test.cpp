/*	The evaluation functions of a prepared material run for every element in every model
	evaluation: they must not allocate. This test program counts every allocation of the
	process (replaced global operator new) while the functions are evaluated.
*/
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <KOR_Path.h>

#include <MM_Material.h>

#include "MM_TestHelpers.h"

#include <VallornTestData.h>

namespace {
std::atomic<long> g_allocations(0);
}

void * operator new(std::size_t n) {
	++g_allocations;
	void * p = std::malloc(n == 0 ? 1 : n);
	if (p == nullptr)
		throw std::bad_alloc();
	return p;
}
void operator delete(void * p) noexcept { std::free(p); }
void operator delete(void * p, std::size_t) noexcept { std::free(p); }


TEST(Evaluation, NoAllocationInEvaluation) {
	MMTest::MessageRecorder rec;
	MM::Material m;
	m.read(KOR::Path(VallornTest::testDataDir() + "/Brick_101.m6"));
	m.prepareCalculation(true);
	const MM::Material & cm = m;

	double sum = 0;
	const long before = g_allocations;
	for (int i = 0; i <= 1000; ++i) {
		const double pl = -std::pow(10.0, 11.0*i/1000);
		const double th = cm.m_moistureStorage.Thetal_pl(pl, 293.15);
		sum += cm.m_moistureStorage.pl_Thetal(th, 293.15, pl);
		sum += cm.m_moistureTransport[0].Kl(th);
		sum += cm.m_moistureTransport[0].Kv(th, 0.7);
		sum += cm.m_moistureTransport[0].kirchhoffPotential(th);
		sum += cm.m_thermalTransport[0].lambda(th, 275, 0.01);
		sum += cm.m_airTransport[0].Kg(th);
		sum += cm.m_moistureStorage.Thetal_pl(1000, 293.15);
	}
	const long after = g_allocations;
	EXPECT_EQ(after - before, 0);
	EXPECT_TRUE(std::isfinite(sum));

	// the iterative inversion (no pC(Theta_l) function) allocates nothing either
	const long before2 = g_allocations;
	for (int i = 1; i <= 200; ++i)
		sum += cm.m_moistureStorage.pC_Thetal_iterative(0.3*i/201, 5);
	EXPECT_EQ(g_allocations - before2, 0);
}
