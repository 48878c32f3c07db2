/*	Benchmarks of the evaluation functions of a prepared material: the storage
	conversions, the liquid and vapour transport functions, the Kirchhoff
	potential, the thermal conductivity and the air permeability. These run for
	every element in every model evaluation. Each benchmark evaluates a fixed
	table of states spread over the whole range of the function.
*/
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <MM_Material.h>

namespace {

/*! Message handler that drops everything (the preparation is verbose). */
class QuietHandler : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

/*! A brick-like material with tabulated storage and transport functions, prepared once. */
const MM::Material & material(bool withInverseStorage) {
	// Static because the handler store is given its address: the object must outlive the call that
	// registers it. Being static, it can also be used inside the lambda without a capture.
	static QuietHandler quiet;
	auto make = [](bool inverse) {
		// Silences the messages of reading and preparing one material; the default handler is put
		// back before the material is returned, so later messages appear again.
		KOR::MessageHandlerStore::instance().setMessageHandler(&quiet);
		MM::Material m;
		m.m_paraStorage[MM::Material::MP_RHO].set("RHO", 1800, KOR::Unit("kg/m3"));
		m.m_paraStorage[MM::Material::MP_CE].set("CE", 850, KOR::Unit("J/kgK"));
		m.m_paraStorage[MM::Material::MP_THETA_POR].set("THETA_POR", 0.35, KOR::Unit("m3/m3"));
		m.m_paraStorage[MM::Material::MP_THETA_EFF].set("THETA_EFF", 0.3, KOR::Unit("m3/m3"));
		m.m_paraTransport[MM::Material::MP_LAMBDA].set("LAMBDA", 0.6, KOR::Unit("W/mK"));
		m.m_paraTransport[MM::Material::MP_MEW].set("MEW", 10, KOR::Unit("-"));
		m.m_paraTransport[MM::Material::MP_KG].set("KG", 1e-9, KOR::Unit("s"));
		// A function takes three strings: its header, the ascending abscissa and the values. Here
		// 15 points fall from 0.3, the THETA_EFF set above, to 0.
		std::vector<std::string> storage = {
			"FUNCTION = Theta_l(pC)_de",
			"0 1 2 3 4 5 5.5 6 6.5 7 7.5 8 9 10 12",
			"0.3 0.299 0.295 0.28 0.25 0.2 0.15 0.1 0.06 0.03 0.02 0.01 0.005 0.002 0"
		};
		// The inverse lists the same 15 points mirrored, so that its abscissa ascends too: pC 5
		// gives 0.2 above, and 0.2 gives 5 here. Change both tables together, or the two materials
		// no longer describe the same storage curve.
		if (inverse) {
			storage.push_back("FUNCTION = pC(Theta_l)_de");
			storage.push_back("0 0.002 0.005 0.01 0.02 0.03 0.06 0.1 0.15 0.2 0.25 0.28 0.295 0.299 0.3");
			storage.push_back("12 10 9 8 7.5 7 6.5 6 5.5 5 4 3 2 1 0");
		}
		m.m_moistureStorage.read(storage);
		m.m_moistureTransport[0].read(std::vector<std::string>{
			"FUNCTION = lgKl(Theta_l)", "0 0.05 0.1 0.15 0.2 0.25 0.3", "-16 -14 -12 -10.5 -9 -8 -7.5",
			"FUNCTION = mew(RH)", "0 0.5 0.8 1", "12 10 8 5" });
		m.m_thermalTransport[0].read(std::vector<std::string>{ "FUNCTION = lambda(Theta_l)", "0 0.3", "0.6 1.5" });
		m.prepareCalculation(true);
		KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
		return m;
	};
	// The first call builds both materials, whichever is asked for. Initialisation of local
	// statics is thread-safe, which the four-thread benchmark relies on, and the returned
	// references stay valid until the program ends.
	static const MM::Material withInverse = make(true);
	static const MM::Material iterative = make(false);
	return withInverseStorage ? withInverse : iterative;
}

// Shared by both state tables and by the item count in evaluateTable(), so a table of another
// length would falsify the reported rate. It must be at least 2, since the spacing divides by
// TABLE_SIZE - 1.
const int TABLE_SIZE = 1024;

/*! Liquid pressures from -1e11 Pa to -1 Pa, equidistant in log10. */
const std::vector<double> & pressures() {
	static const std::vector<double> p = [] {
		std::vector<double> v(TABLE_SIZE);
		// The exponent falls from 11 at i = 0 to 0 at i = 1023, so neighbouring pressures differ
		// by a factor of about 1.025.
		for (int i = 0; i < TABLE_SIZE; ++i)
			v[i] = -std::pow(10.0, 11.0*(TABLE_SIZE - 1 - i)/(TABLE_SIZE - 1));
		return v;
	}();
	return p;
}

/*! Moisture contents from 0 to THETA_EFF. */
const std::vector<double> & contents() {
	static const std::vector<double> c = [] {
		std::vector<double> v(TABLE_SIZE);
		// The factor 0.3 repeats THETA_EFF of material() and must follow it. Index 341, for
		// example, gives 0.3*341/1023 = 0.1.
		for (int i = 0; i < TABLE_SIZE; ++i)
			v[i] = 0.3*i/(TABLE_SIZE - 1);
		return v;
	}();
	return c;
}

/*! Evaluates eval for every state of the table per iteration (results kept from being
	optimised away); items processed are the evaluations.
*/
template <typename Eval>
void evaluateTable(benchmark::State & state, const std::vector<double> & table, Eval eval) {
	// One iteration covers the whole table, so the reported time is that of 1024 evaluations. Eval
	// is a template parameter, which lets the compiler inline the lambda instead of timing an
	// indirect call.
	for (auto _ : state)
		for (double v : table)
			benchmark::DoNotOptimize(eval(v));
	state.SetItemsProcessed(state.iterations()*TABLE_SIZE);
}

void BM_Thetal_pl(benchmark::State & state) {
	// Fetched before the timed loop, so neither building the materials nor the check of the local
	// statics is measured.
	const MM::MoistureStorage & s = material(true).m_moistureStorage;
	evaluateTable(state, pressures(), [&s](double pl) { return s.Thetal_pl(pl, 293.15); });
}

void BM_pl_Thetal_inverseFunction(benchmark::State & state) {
	const MM::MoistureStorage & s = material(true).m_moistureStorage;
	evaluateTable(state, contents(), [&s](double th) { return s.pl_Thetal(th, 293.15, -1e5); });
}

void BM_pl_Thetal_table(benchmark::State & state) {
	const MM::MoistureStorage & s = material(true).m_moistureStorage;
	evaluateTable(state, contents(), [&s](double th) { return s.pl_ThetalTabulated(th, 293.15, -1e5); });
}

void BM_pl_Thetal_inverseTable(benchmark::State & state) {
	const MM::MoistureStorage & s = material(false).m_moistureStorage;
	evaluateTable(state, contents(), [&s](double th) { return s.pl_ThetalTabulated(th, 293.15, -1e5); });
}

// Makes the same call as BM_pl_Thetal_inverseFunction with the same arguments; only the material
// differs, having no pC(Theta_l) function.
void BM_pl_Thetal_iterative(benchmark::State & state) {
	const MM::MoistureStorage & s = material(false).m_moistureStorage;
	evaluateTable(state, contents(), [&s](double th) { return s.pl_Thetal(th, 293.15, -1e5); });
}

void BM_Kl(benchmark::State & state) {
	const MM::MoistureTransport & t = material(true).m_moistureTransport[0];
	evaluateTable(state, contents(), [&t](double th) { return t.Kl(th); });
}

void BM_Kl_table(benchmark::State & state) {
	const MM::MoistureTransport & t = material(true).m_moistureTransport[0];
	evaluateTable(state, contents(), [&t](double th) { return t.KlTabulated(th); });
}

void BM_Kv(benchmark::State & state) {
	const MM::MoistureTransport & t = material(true).m_moistureTransport[0];
	// The second argument rises with the first, from 0 to 0.9 over the table.
	evaluateTable(state, contents(), [&t](double th) { return t.Kv(th, th*3); });
}

void BM_kirchhoffPotential(benchmark::State & state) {
	const MM::MoistureTransport & t = material(true).m_moistureTransport[0];
	evaluateTable(state, contents(), [&t](double th) { return t.kirchhoffPotential(th); });
}

void BM_kirchhoffPotential_table(benchmark::State & state) {
	const MM::MoistureTransport & t = material(true).m_moistureTransport[0];
	evaluateTable(state, contents(), [&t](double th) { return t.kirchhoffPotentialTabulated(th); });
}

void BM_lambda(benchmark::State & state) {
	const MM::ThermalTransport & t = material(true).m_thermalTransport[0];
	// The third argument runs from 0 to 0.03 here, while BM_lambda_table passes a constant 0.
	evaluateTable(state, contents(), [&t](double th) { return t.lambda(th, 283.15, 0.1*th); });
}

void BM_lambda_table(benchmark::State & state) {
	const MM::ThermalTransport & t = material(true).m_thermalTransport[0];
	evaluateTable(state, contents(), [&t](double th) { return t.lambdaTabulated(th, 283.15, 0); });
}

void BM_Kg(benchmark::State & state) {
	const MM::AirTransport & a = material(true).m_airTransport[0];
	evaluateTable(state, contents(), [&a](double th) { return a.Kg(th); });
}

} // namespace

BENCHMARK(BM_Thetal_pl);
BENCHMARK(BM_pl_Thetal_inverseFunction);
BENCHMARK(BM_pl_Thetal_table);
BENCHMARK(BM_pl_Thetal_iterative);
BENCHMARK(BM_pl_Thetal_inverseTable);
BENCHMARK(BM_Kl);
BENCHMARK(BM_Kl_table);
BENCHMARK(BM_Kv);
BENCHMARK(BM_kirchhoffPotential);
BENCHMARK(BM_kirchhoffPotential_table);
BENCHMARK(BM_lambda);
BENCHMARK(BM_lambda_table);
BENCHMARK(BM_Kg);
// Second registration of the same function: four threads run it at once on the shared constant
// material and pressure table, and their item counts are summed.
BENCHMARK(BM_Thetal_pl)->Threads(4);

// Expands to main(), so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
