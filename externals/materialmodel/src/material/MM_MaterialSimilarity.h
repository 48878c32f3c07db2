/*	Similarity of a material to a set of basic values.

	The material database browser shows the materials that resemble the basic
	values a user enters and sorts them by closeness: the mean relative
	deviation of the material's base parameters from the entered values, over
	the parameters the user selected.
*/
#ifndef MM_MaterialSimilarityH
#define MM_MaterialSimilarityH

namespace MM {

class Material;

/*! Positions of the reference values and selection bits of materialSimilarity(). */
enum SimilarityParameter {
	SP_Density,					///< RHO, selection bit 2
	SP_ThermalConductivity,		///< LAMBDA, bit 4
	SP_DiffusionResistance,		///< MEW, bit 8
	SP_WaterUptake,				///< AW, bit 16
	SP_MoistureContent80,		///< THETA_80, bit 32
	SP_Porosity,				///< THETA_POR, bit 64
	SP_EffectiveSaturation,		///< THETA_EFF, bit 128
	NUM_SP
};

/*! Mean relative deviation |m - r| / m over the selected parameters that take part: the
	material's value m (base unit) is not zero within 1e-10 and the reference r was entered
	(r > -0.001). Smaller is more similar.
	\param reference Seven values in the order of SimilarityParameter, base units; -0.001 or
		less means not entered.
	\param selection Bit set: 2 << position of the parameter (bit 1 is not used).
	\return The largest finite double when no parameter takes part.
*/
double materialSimilarity(const Material & mat, const double reference[NUM_SP], unsigned int selection);

} // namespace MM

#endif // MM_MaterialSimilarityH
