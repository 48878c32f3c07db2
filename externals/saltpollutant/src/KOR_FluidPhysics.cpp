/*	Water and water-glycol heat carriers: the constant property tables and
	their lookup. The rows are the published property tables of plain water and
	of ethylene- and propylene-glycol mixtures at the glycol fractions 0.1 to 0.6;
	row 0 (plain water) is shared by both table sets.
*/
#include "KOR_FluidPhysics.h"

#include <cmath>
#include <cstddef>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace KOR {

namespace {

// Two fractions closer than this count as equal in the table lookup.
const double FRACTION_TOLERANCE = 1e-10;

// The constructor fills %1 with the rejected kind. The two accepted numbers double as indices into
// the pairs of tables, one per glycol.
const char * const MSG_INVALID_GLYCOL_KIND = "Invalid glycol kind %1 (must be 0 or 1).";

// Tabulated glycol fractions of every property table.
const double FRACTIONS[] = { 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6 };
// Derived from FRACTIONS, so it is 7 here. The freezing arrays are read with this count and the
// compiler does not compare their lengths, so a new fraction needs a new entry in both of them as
// well as a new row in both row macros.
const std::size_t NUM_FRACTIONS = sizeof(FRACTIONS) / sizeof(FRACTIONS[0]);

// Freezing temperature (°C) at the tabulated fractions.
const double FREEZING_EG[] = { 0, -3, -8, -16, -26, -38, -53 };
// Up to fraction 0.3 these freezing points are also the first temperature of the matching property
// rows, for example -12 at 0.3 here and in T_PG03. Change the two together.
const double FREEZING_PG[] = { 0, -2, -6, -12, -22, -34, -49 };

// Property rows: temperature points (°C) and values in the order of the points.
const double T_W[] = {
	0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 26, 28, 30,
	32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95
};
// The mixture rows end between 18 and 20 °C, while the water row reaches 95 °C. For a warmer
// mixture the result depends on how the spline class continues beyond its last point.
const double T_EG01[] = { -3, -1, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19 };
const double T_EG02[] = { -8, -6, -4, -2, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 };
const double T_EG03[] = { -16, -11, -6, -1, 4, 9, 14, 19 };
// From fraction 0.4 on, the points start at -20 °C although the mixture freezes lower, here at -26
// °C. Temperatures between the two lie outside the tabulated points.
const double T_EG04[] = { -20, -15, -10, -5, 0, 5, 10, 15, 20 };
const double T_EG05[] = { -20, -15, -10, -5, 0, 5, 10, 15, 20 };
const double T_EG06[] = { -20, -15, -10, -5, 0, 5, 10, 15, 20 };
const double T_PG01[] = { -2, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 };
const double T_PG02[] = { -6, -4, -2, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 };
const double T_PG03[] = { -12, -7, -2, 3, 8, 13, 18 };
const double T_PG04[] = { -20, -15, -10, -5, 0, 5, 10, 15, 20 };
const double T_PG05[] = { -20, -15, -10, -5, 0, 5, 10, 15, 20 };
const double T_PG06[] = { -20, -15, -10, -5, 0, 5, 10, 15, 20 };
// In kg/m³, one value for each of the 46 points of T_W. The values level out at 1000 from 3 to 5
// °C, around the density maximum of water, so they must not be assumed to fall steadily with
// temperature.
const double density_W[] = {
	999.84, 999.9, 999.94, 1000, 1000, 1000, 999.94, 999.9, 999.85, 999.78, 999.7, 999.61, 999.5,
	999.38, 999.25, 999.1, 998.94, 998.78, 998.6, 998.41, 998.21, 997.77, 997.3, 997.05, 996.79, 996.24,
	995.65, 995.03, 994.38, 993.69, 992.97, 992.22, 991.44, 990.64, 989.8, 988.94, 988.05, 985.71,
	983.21, 980.57, 977.78, 974.86, 971.8, 968.62, 965.32, 961.89
};
const double density_EG01[] = { 1019, 1018, 1018, 1017, 1016, 1016, 1015, 1014, 1013, 1013, 1012, 1011 };
const double density_EG02[] = {
	1039, 1038, 1037, 1037, 1036, 1035, 1034, 1033, 1033, 1032, 1031, 1030, 1029, 1028, 1028
};
const double density_EG03[] = { 1060, 1058, 1056, 1054, 1051, 1049, 1047, 1044 };
const double density_EG04[] = { 1079, 1077, 1074, 1072, 1070, 1067, 1065, 1062, 1060 };
const double density_EG05[] = { 1096, 1094, 1091, 1089, 1086, 1083, 1081, 1078, 1075 };
const double density_EG06[] = { 1113, 1110, 1107, 1104, 1102, 1099, 1096, 1093, 1090 };
const double density_PG01[] = { 1010, 1010, 1009, 1009, 1008, 1008, 1007, 1007, 1006, 1005, 1005, 1004 };
const double density_PG02[] = {
	1027, 1026, 1025, 1024, 1024, 1023, 1022, 1021, 1021, 1020, 1019, 1018, 1018, 1017
};
const double density_PG03[] = { 1043, 1040, 1038, 1036, 1034, 1031, 1029 };
const double density_PG04[] = { 1060, 1057, 1054, 1052, 1049, 1046, 1043, 1040, 1038 };
const double density_PG05[] = { 1071, 1068, 1065, 1062, 1059, 1056, 1052, 1049, 1046 };
const double density_PG06[] = { 1082, 1078, 1075, 1071, 1067, 1064, 1060, 1056, 1052 };
// In Pa·s. Dynamic viscosity, kinematic viscosity and density are three separate tables that have
// to agree: for EG01 at -3 °C, 0.00284 / 1019 gives the 2.79e-06 listed in the kinematic table. A
// corrected value in one usually calls for a change in another.
const double dynamicViscosity_W[] = {
	0.0017918, 0.001731, 0.0016735, 0.001619, 0.0015673, 0.0015182, 0.0014715, 0.001427, 0.0013847,
	0.0013444, 0.0013059, 0.0012692, 0.001234, 0.0012005, 0.0011683, 0.0011376, 0.0011081, 0.0010798,
	0.0010527, 0.0010266, 0.0010016, 0.0009544, 0.00091068, 0.00089002, 0.00087011, 0.00083238,
	0.00079722, 0.00076441, 0.00073373, 0.00070499, 0.00067804, 0.00065273, 0.00062892, 0.0006065,
	0.00058535, 0.00056539, 0.00054652, 0.00050363, 0.00046604, 0.00043291, 0.00040356, 0.00037742,
	0.00035406, 0.00033308, 0.00031418, 0.00029709
};
const double dynamicViscosity_EG01[] = {
	0.00284, 0.00261, 0.00241, 0.00223, 0.00207, 0.00192, 0.00179, 0.00167, 0.00157, 0.00147, 0.00138,
	0.0013
};
const double dynamicViscosity_EG02[] = {
	0.00495, 0.00451, 0.00412, 0.00378, 0.00347, 0.0032, 0.00296, 0.00275, 0.00256, 0.00238, 0.00223,
	0.00209, 0.00196, 0.00185, 0.00174
};
const double dynamicViscosity_EG03[] = {
	0.01046, 0.00797, 0.00622, 0.00496, 0.00404, 0.00334, 0.00282, 0.00241
};
const double dynamicViscosity_EG04[] = {
	0.01891, 0.01393, 0.01054, 0.00816, 0.00647, 0.00524, 0.00432, 0.00363, 0.0031
};
const double dynamicViscosity_EG05[] = {
	0.02742, 0.01986, 0.01479, 0.01129, 0.00883, 0.00706, 0.00577, 0.0048, 0.00407
};
const double dynamicViscosity_EG06[] = {
	0.04065, 0.02887, 0.02109, 0.01583, 0.01218, 0.0096, 0.00773, 0.00636, 0.00533
};
const double dynamicViscosity_PG01[] = {
	0.003, 0.00275, 0.00252, 0.00232, 0.00214, 0.00199, 0.00184, 0.00172, 0.0016, 0.0015, 0.00141,
	0.00133
};
const double dynamicViscosity_PG02[] = {
	0.00654, 0.0059, 0.00534, 0.00485, 0.00442, 0.00404, 0.00371, 0.00341, 0.00315, 0.00292, 0.00271,
	0.00253, 0.00236, 0.00221
};
const double dynamicViscosity_PG03[] = { 0.01531, 0.01128, 0.00853, 0.00661, 0.00525, 0.00425, 0.00351 };
const double dynamicViscosity_PG04[] = {
	0.04452, 0.03038, 0.02139, 0.0155, 0.01155, 0.00883, 0.00691, 0.00553, 0.00452
};
const double dynamicViscosity_PG05[] = {
	0.07601, 0.05015, 0.03419, 0.02404, 0.0174, 0.01295, 0.00989, 0.00773, 0.00618
};
const double dynamicViscosity_PG06[] = {
	0.13931, 0.08855, 0.05826, 0.0396, 0.02777, 0.02004, 0.01486, 0.01131, 0.00881
};
// In m²/s, about a thousandth of the numbers in the dynamic viscosity tables. Nothing in the
// lookup converts between the two, so a value entered in the wrong unit would go unnoticed.
const double kinematicViscosity_W[] = {
	1.792e-06, 1.731e-06, 1.674e-06, 1.619e-06, 1.567e-06, 1.518e-06, 1.472e-06, 1.427e-06, 1.385e-06,
	1.345e-06, 1.306e-06, 1.27e-06, 1.235e-06, 1.201e-06, 1.169e-06, 1.139e-06, 1.109e-06, 1.081e-06,
	1.054e-06, 1.028e-06, 1.003e-06, 9.565e-07, 9.131e-07, 8.927e-07, 8.729e-07, 8.355e-07, 8.007e-07,
	7.682e-07, 7.379e-07, 7.095e-07, 6.828e-07, 6.578e-07, 6.343e-07, 6.122e-07, 5.914e-07, 5.717e-07,
	5.531e-07, 5.109e-07, 4.74e-07, 4.415e-07, 4.127e-07, 3.872e-07, 3.643e-07, 3.439e-07, 3.255e-07,
	3.089e-07
};
const double kinematicViscosity_EG01[] = {
	2.79e-06, 2.57e-06, 2.37e-06, 2.19e-06, 2.03e-06, 1.89e-06, 1.76e-06, 1.65e-06, 1.54e-06, 1.45e-06,
	1.36e-06, 1.28e-06
};
const double kinematicViscosity_EG02[] = {
	4.76e-06, 4.34e-06, 3.97e-06, 3.64e-06, 3.35e-06, 3.1e-06, 2.87e-06, 2.66e-06, 2.48e-06, 2.31e-06,
	2.16e-06, 2.03e-06, 1.9e-06, 1.79e-06, 1.69e-06
};
const double kinematicViscosity_EG03[] = {
	9.87e-06, 7.54e-06, 5.89e-06, 4.71e-06, 3.84e-06, 3.19e-06, 2.69e-06, 2.31e-06
};
const double kinematicViscosity_EG04[] = {
	1.752e-05, 1.294e-05, 9.81e-06, 7.61e-06, 6.05e-06, 4.91e-06, 4.06e-06, 3.42e-06, 2.93e-06
};
const double kinematicViscosity_EG05[] = {
	2.502e-05, 1.816e-05, 1.355e-05, 1.037e-05, 8.13e-06, 6.52e-06, 5.34e-06, 4.45e-06, 3.78e-06
};
const double kinematicViscosity_EG06[] = {
	3.654e-05, 2.601e-05, 1.905e-05, 1.433e-05, 1.106e-05, 8.74e-06, 7.06e-06, 5.82e-06, 4.89e-06
};
const double kinematicViscosity_PG01[] = {
	2.97e-06, 2.72e-06, 2.5e-06, 2.3e-06, 2.13e-06, 1.97e-06, 1.83e-06, 1.71e-06, 1.59e-06, 1.49e-06,
	1.4e-06, 1.32e-06
};
const double kinematicViscosity_PG02[] = {
	6.37e-06, 5.75e-06, 5.21e-06, 4.73e-06, 4.32e-06, 3.95e-06, 3.63e-06, 3.34e-06, 3.09e-06, 2.86e-06,
	2.66e-06, 2.48e-06, 2.32e-06, 2.18e-06
};
const double kinematicViscosity_PG03[] = {
	1.468e-05, 1.084e-05, 8.22e-06, 6.38e-06, 5.08e-06, 4.12e-06, 3.41e-06
};
const double kinematicViscosity_PG04[] = {
	4.202e-05, 2.875e-05, 2.029e-05, 1.474e-05, 1.101e-05, 8.44e-06, 6.63e-06, 5.32e-06, 4.36e-06
};
const double kinematicViscosity_PG05[] = {
	7.095e-05, 4.694e-05, 3.21e-05, 2.264e-05, 1.644e-05, 1.227e-05, 9.4e-06, 7.37e-06, 5.91e-06
};
const double kinematicViscosity_PG06[] = {
	0.00012879, 8.213e-05, 5.422e-05, 3.698e-05, 2.601e-05, 1.884e-05, 1.402e-05, 1.071e-05, 8.38e-06
};
// In W/(m K).
const double thermalConductivity_W[] = {
	0.55565, 0.55818, 0.56066, 0.56309, 0.56547, 0.56779, 0.57008, 0.57231, 0.57451, 0.57666, 0.57878,
	0.58085, 0.58289, 0.58489, 0.58686, 0.5888, 0.5907, 0.59257, 0.59442, 0.59623, 0.59801, 0.60149,
	0.60487, 0.60652, 0.60814, 0.61131, 0.61439, 0.61738, 0.62029, 0.6231, 0.62584, 0.62849, 0.63107,
	0.63357, 0.636, 0.63835, 0.64064, 0.64604, 0.65102, 0.65559, 0.65978, 0.66358, 0.66701, 0.67008,
	0.6728, 0.67517
};
const double thermalConductivity_EG01[] = {
	0.556, 0.557, 0.559, 0.56, 0.562, 0.563, 0.564, 0.566, 0.567, 0.569, 0.57, 0.572
};
const double thermalConductivity_EG02[] = {
	0.509, 0.51, 0.511, 0.512, 0.513, 0.514, 0.515, 0.516, 0.517, 0.518, 0.519, 0.52, 0.521, 0.522,
	0.523
};
const double thermalConductivity_EG03[] = { 0.471, 0.472, 0.473, 0.475, 0.476, 0.477, 0.478, 0.479 };
const double thermalConductivity_EG04[] = { 0.443, 0.443, 0.443, 0.443, 0.443, 0.442, 0.442, 0.442, 0.442 };
// Here conductivity falls as temperature rises, unlike the weaker mixtures EG01 to EG03, where it
// grows. The order is not reversed: the first value still belongs to -20 °C.
const double thermalConductivity_EG05[] = { 0.422, 0.421, 0.419, 0.418, 0.416, 0.415, 0.414, 0.412, 0.411 };
const double thermalConductivity_EG06[] = { 0.408, 0.405, 0.402, 0.399, 0.397, 0.394, 0.391, 0.389, 0.386 };
const double thermalConductivity_PG01[] = {
	0.556, 0.558, 0.56, 0.562, 0.564, 0.566, 0.568, 0.57, 0.572, 0.574, 0.576, 0.578
};
const double thermalConductivity_PG02[] = {
	0.5, 0.501, 0.503, 0.504, 0.506, 0.507, 0.509, 0.51, 0.512, 0.513, 0.515, 0.517, 0.518, 0.52
};
const double thermalConductivity_PG03[] = { 0.45, 0.453, 0.456, 0.458, 0.461, 0.463, 0.466 };
const double thermalConductivity_PG04[] = { 0.41, 0.411, 0.412, 0.414, 0.415, 0.416, 0.417, 0.419, 0.42 };
const double thermalConductivity_PG05[] = { 0.379, 0.379, 0.379, 0.379, 0.379, 0.379, 0.379, 0.379, 0.379 };
const double thermalConductivity_PG06[] = { 0.354, 0.353, 0.352, 0.351, 0.349, 0.348, 0.347, 0.345, 0.344 };
// In J/(kg K). The curve has a flat minimum of 4179 from 34 to 48 °C and rises again on both
// sides.
const double heatCapacity_W[] = {
	4219, 4216, 4213, 4210, 4207, 4205, 4203, 4201, 4199, 4197, 4195, 4194, 4193, 4191, 4190, 4189,
	4188, 4187, 4186, 4186, 4185, 4183, 4182, 4182, 4181, 4181, 4180, 4180, 4179, 4179, 4179, 4179,
	4179, 4179, 4179, 4179, 4180, 4181, 4183, 4185, 4188, 4192, 4196, 4200, 4205, 4211
};
const double heatCapacity_EG01[] = { 4090, 4090, 4090, 4090, 4090, 4090, 4090, 4100, 4100, 4100, 4100, 4100 };
const double heatCapacity_EG02[] = {
	3870, 3880, 3880, 3880, 3880, 3890, 3890, 3890, 3890, 3900, 3900, 3900, 3910, 3910, 3910
};
const double heatCapacity_EG03[] = { 3650, 3660, 3670, 3680, 3690, 3700, 3710, 3720 };
const double heatCapacity_EG04[] = { 3430, 3440, 3450, 3470, 3480, 3490, 3500, 3520, 3530 };
const double heatCapacity_EG05[] = { 3220, 3230, 3250, 3260, 3280, 3290, 3310, 3320, 3340 };
const double heatCapacity_EG06[] = { 3000, 3020, 3040, 3060, 3080, 3090, 3110, 3130, 3150 };
const double heatCapacity_PG01[] = { 4180, 4190, 4190, 4200, 4200, 4200, 4210, 4210, 4220, 4220, 4230, 4230 };
const double heatCapacity_PG02[] = {
	4030, 4030, 4040, 4040, 4050, 4060, 4060, 4070, 4070, 4080, 4080, 4090, 4090, 4100
};
const double heatCapacity_PG03[] = { 3850, 3860, 3880, 3890, 3910, 3920, 3940 };
const double heatCapacity_PG04[] = { 3640, 3660, 3670, 3690, 3710, 3720, 3740, 3760, 3780 };
const double heatCapacity_PG05[] = { 3430, 3450, 3470, 3490, 3510, 3530, 3550, 3570, 3590 };
const double heatCapacity_PG06[] = { 3210, 3230, 3250, 3270, 3290, 3310, 3330, 3360, 3380 };

/*! One row of a property table: temperature points and values of equal count
	(checked by the compiler).
*/
struct Row {
	// N is deduced from both arrays at once, so a temperature list and a value list of different
	// lengths find no matching constructor and the build stops. Plain pointers would lose that
	// check.
	template <std::size_t N>
	Row(const double (&t)[N], const double (&v)[N]) : T(t), values(v), n(N) {}
	// Points into the caller's array without copying or owning it. This suits the constant arrays
	// above, which live as long as the program.
	const double *	T;
	const double *	values;
	std::size_t		n;
};

/*! Fills a table from its seven rows (fractions 0 to 0.6). */
void fillTable(FluidPropertyTable & table, const Row (&rows)[NUM_FRACTIONS]) {
	// Curve i holds the temperatures and values for FRACTIONS[i]. The match is by position alone,
	// so the rows must come in ascending order of fraction. Their number is fixed by the parameter
	// type, which accepts only an array of exactly NUM_FRACTIONS rows.
	std::vector<std::pair<std::vector<double>, std::vector<double> > > curves;
	for (const Row & r : rows)
		curves.emplace_back(std::vector<double>(r.T, r.T + r.n), std::vector<double>(r.values, r.values + r.n));
	table.set(std::vector<double>(FRACTIONS, FRACTIONS + NUM_FRACTIONS), curves);
}

// Rows of one property for ethylene glycol (set 0) and propylene glycol (set 1).
#define VALLORN_FLUID_ROWS_EG(prop) { Row(T_W, prop##_W), Row(T_EG01, prop##_EG01), Row(T_EG02, prop##_EG02), \
	Row(T_EG03, prop##_EG03), Row(T_EG04, prop##_EG04), Row(T_EG05, prop##_EG05), Row(T_EG06, prop##_EG06) }
// The ## operator joins the property name to each suffix, so density yields density_W,
// density_PG01 and so on. The value arrays must therefore keep this naming pattern, and the rows
// must stay in the order of FRACTIONS.
#define VALLORN_FLUID_ROWS_PG(prop) { Row(T_W, prop##_W), Row(T_PG01, prop##_PG01), Row(T_PG02, prop##_PG02), \
	Row(T_PG03, prop##_PG03), Row(T_PG04, prop##_PG04), Row(T_PG05, prop##_PG05), Row(T_PG06, prop##_PG06) }

/*! Fills the ethylene- and propylene-glycol tables of one property. */
#define VALLORN_FLUID_FILL(tables, prop) { \
	const Row rowsEG[] = VALLORN_FLUID_ROWS_EG(prop); \
	const Row rowsPG[] = VALLORN_FLUID_ROWS_PG(prop); \
	fillTable(tables[0], rowsEG); \
	fillTable(tables[1], rowsPG); }

} // namespace


// Expects ascending concentrations and one curve for each, in the same order, since value() uses
// one index for both lists. Splines are appended, so the table must be empty beforehand; the
// FluidPhysics constructor fills each table once.
void FluidPropertyTable::set(const std::vector<double> & concentrationList,
							 const std::vector<std::pair<std::vector<double>, std::vector<double> > > & curves)
{
	concentrations = concentrationList;
	for (const auto & c : curves) {
		// The spline is created inside the vector and filled there, which avoids building a
		// temporary one and copying it.
		splines.emplace_back();
		splines.back().setValues(c.first, c.second);
	}
}


// Evaluates the temperature spline of a tabulated fraction, or blends the two neighbouring splines
// linearly in c. Fractions outside the table are not extrapolated but take the nearest end row.
double FluidPropertyTable::value(double c, double T) const {
	const std::size_t n = concentrations.size();
	if (n == 0 || c < concentrations[0] || std::fabs(c) <= FRACTION_TOLERANCE)
		return splines[0].value(T);
	// A fraction above the table uses the last row, so 0.7 gives the values of 0.6. This return
	// also guarantees that the search for k below finds a larger entry and stops.
	if (c > concentrations[n-1] || std::fabs(c - concentrations[n-1]) <= FRACTION_TOLERANCE)
		return splines[n-1].value(T);
	// The tolerance catches fractions that carry rounding errors: 0.1 + 0.2 is slightly more than
	// 0.3 in doubles but still gets the 0.3 row, with one spline evaluation instead of two.
	for (std::size_t i=0; i<n; ++i)
		if (std::fabs(c - concentrations[i]) <= FRACTION_TOLERANCE)
			return splines[i].value(T);
	// first tabulated fraction above c; c lies strictly between c[k-1] and c[k]
	std::size_t k = 1;
	// Starting at 1 keeps k-1 valid. For c = 0.25 the loop passes 0.1 and 0.2 and stops at k = 3,
	// the entry 0.3.
	while (concentrations[k] <= c)
		++k;
	// Both rows are evaluated at the same T although their temperature ranges differ. At -10 °C
	// and c = 0.25, the ethylene row for 0.3 covers T, but the row for 0.2 only begins at -8 °C.
	const double sk = splines[k].value(T);
	const double skm1 = splines[k-1].value(T);
	// Linear interpolation counted back from the upper row. For ethylene glycol density at c =
	// 0.25 and 4 °C, with the tabulated 1034 and 1051, this is 1051 - 0.05 * 17 / 0.1 = 1042.5.
	return sk - (concentrations[k] - c) * (sk - skm1) / (concentrations[k] - concentrations[k-1]);
}


// Loads the tables of both glycols whichever kind is chosen; the kind only selects between them at
// lookup. The concentration is stored as given, and value() limits it to the tabulated range on
// each call.
FluidPhysics::FluidPhysics(double concentrationValue, int glycolKindValue) :
	concentration(concentrationValue),
	glycolKind(glycolKindValue)
{
	// Must reject other kinds, because the property methods use glycolKind directly as an array
	// index.
	if (glycolKind != GK_ETHYLENE_GLYCOL && glycolKind != GK_PROPYLENE_GLYCOL)
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_GLYCOL_KIND).arg(glycolKind), "[FluidPhysics::FluidPhysics]");

	// The freezing curves run over the glycol fraction, whereas the splines in the property tables
	// run over temperature.
	const std::vector<double> fractions(FRACTIONS, FRACTIONS + NUM_FRACTIONS);
	freezingCurves[0].setValues(fractions, std::vector<double>(FREEZING_EG, FREEZING_EG + NUM_FRACTIONS));
	freezingCurves[1].setValues(fractions, std::vector<double>(FREEZING_PG, FREEZING_PG + NUM_FRACTIONS));

	// Each use expands to a block in braces, so it needs no semicolon and the local row arrays can
	// have the same names every time. The second argument is only a name prefix for the data
	// arrays and does not refer to the method of the same name.
	VALLORN_FLUID_FILL(densityTables, density)
	VALLORN_FLUID_FILL(dynamicViscosityTables, dynamicViscosity)
	VALLORN_FLUID_FILL(kinematicViscosityTables, kinematicViscosity)
	VALLORN_FLUID_FILL(thermalConductivityTables, thermalConductivity)
	VALLORN_FLUID_FILL(heatCapacityTables, heatCapacity)
}


// T is in °C, as in the tables. At concentration 0 both kinds give the same result, because they
// share the water row.
double FluidPhysics::density(double T) const {
	return densityTables[glycolKind].value(concentration, T);
}


double FluidPhysics::heatCapacity(double T) const {
	return heatCapacityTables[glycolKind].value(concentration, T);
}


// Read from its own table rather than computed as dynamic viscosity over density, so the quotient
// of those two methods can differ slightly from this result.
double FluidPhysics::kinematicViscosity(double T) const {
	return kinematicViscosityTables[glycolKind].value(concentration, T);
}


// Viscosity climbs steeply with the glycol fraction, but between tabulated fractions it is still
// blended linearly: ethylene glycol at 0.55 and 20 °C lies midway between 0.00407 and 0.00533, at
// 0.0047.
double FluidPhysics::dynamicViscosity(double T) const {
	return dynamicViscosityTables[glycolKind].value(concentration, T);
}


double FluidPhysics::thermalConductivity(double T) const {
	return thermalConductivityTables[glycolKind].value(concentration, T);
}


// Pr = dynamic viscosity * heat capacity / conductivity, where the units cancel. Plain water at 20
// °C gives 0.0010016 * 4185 / 0.59801, about 7.01. Using the kinematic viscosity here would
// require the density as a further factor. Each call makes three table lookups.
double FluidPhysics::prandtlNumber(double T) const {
	return dynamicViscosity(T) * heatCapacity(T) / thermalConductivity(T);
}

} // namespace KOR
