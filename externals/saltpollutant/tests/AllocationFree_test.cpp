/*	The evaluations that run per element in every right-hand side allocate no
	memory: the activity model, the crystallisation rates, the heat-carrier
	lookups with the pipe correlations and the VOC lookups. The test replaces the
	global allocation functions of this test program with counting ones.
*/
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <KOR_FluidPhysics.h>
#include <KOR_PipeHeatTransfer.h>

#include <POM_PollutantModule.h>
#include <SALT_LIB_SaltLibrary.h>

#include <VallornTestData.h>

namespace {
std::atomic<long> g_allocations(0);
}

void * operator new(std::size_t n) {
	++g_allocations;
	if (void * p = std::malloc(n == 0 ? 1 : n))
		return p;
	throw std::bad_alloc();
}
void operator delete(void * p) noexcept { std::free(p); }
void operator delete(void * p, std::size_t) noexcept { std::free(p); }

namespace {

std::string dataFile(const char * name) {
	return VallornTest::testDataDir() + "/" + name;
}

TEST(AllocationFree, SaltEvaluations) {
	for (const char * ids : { "Na2SO4(aq) Thenardite Mirabilite", "Na+ Cl- SO4-2 Halite Thenardite" }) {
		SCOPED_TRACE(ids);
		SALT_LIB::SaltLibrary lib;
		std::string err, idText = ids;
		std::vector<const SALT_LIB::Species *> list;
		ASSERT_TRUE(lib.readDatabase(dataFile("salts.sdb"), err)) << err;
		ASSERT_TRUE(lib.initSpecies(err)) << err;
		ASSERT_TRUE(lib.initCalculation(idText, list, err)) << err;
		// the counter sees the set-up's allocations
		EXPECT_GT(g_allocations, 0);
		const double m[3] = { 2.0, 1.0, 0.5 };
		double lnaw, lna[3], S[2], lnK[2], rates[5], water;
		const double rho[5] = { 1, 1, 1, 1, 1 };
		const long before = g_allocations;
		for (int i=0; i<10; ++i) {
			lib.m_fenra->calculate(290 + i, m, lnaw, lna, S, lnK);
			lib.crystallizationRates(lib.m_calcSpeciesCount, 293.15, rho, 20, S, lnK, 0.8, 0.1, 0.3, 0.4, rates, water);
		}
		EXPECT_EQ(g_allocations - before, 0);
	}
}

TEST(AllocationFree, HeatCarrierAndVocLookups) {
	const KOR::FluidPhysics fluid(0.25, KOR::FluidPhysics::GK_PROPYLENE_GLYCOL);
	POM::PollutantModule pm;
	pm.readDatabase(dataFile("vocs.vdb"));
	std::string err;
	ASSERT_TRUE(pm.init({ "Toluene", "Hexanal" }, { "Gypsum", "Air" }, true, err)) << err;
	double sum = 0;
	const long before = g_allocations;
	for (int i=0; i<10; ++i) {
		const double T = -5.0 + 3 * i;
		const double Re = KOR::pipeReynoldsNumber(0.4, fluid.kinematicViscosity(T), 0.012);
		const double Nu = KOR::pipeNusseltNumber(Re, fluid.prandtlNumber(T), 40, 0.012);
		sum += KOR::pipeHeatTransferCoefficient(Nu, fluid.thermalConductivity(T), 0.012) + fluid.density(T)
				+ fluid.heatCapacity(T);
		sum += pm.logKVOC(i % 2, 0, 290) + pm.partC(i % 2, 1) + pm.muFactor(i % 2, 0) + pm.RVOC(1)
				+ pm.vocDataRefs[0]->rhosat(T + 273.15);
	}
	EXPECT_EQ(g_allocations - before, 0);
	EXPECT_GT(sum, 0);
}

} // namespace
