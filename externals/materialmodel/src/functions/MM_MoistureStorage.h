/*	Moisture storage section of a material.

	The moisture retention data of a material (liquid moisture content over
	capillary pressure or relative humidity, given as tables or as a GAUSS
	model block) and, once prepared, the conversions between liquid pressure
	and liquid moisture content that the balance equations call for every
	element and model evaluation.

	Units: liquid pressure pl in Pa, negative below saturation (pl = -pC);
	moisture contents in m3/m3; log pC is log10 of the capillary pressure in Pa;
	temperatures in K.
*/
#ifndef MM_MoistureStorageH
#define MM_MoistureStorageH

#include <KOR_LinearSpline.h>

#include "MM_HermiteTable.h"
#include "MM_MaterialFunctionBase.h"
#include "MM_MrcModels.h"

namespace MM {

class Material;

/*! Moisture storage section. The conversions are const, allocate nothing and may be called
	from many threads at once after prepareCalculation().
*/
class MoistureStorage : public MaterialFunctionBase {
public:
	/*! Functions of the section (category "MoistureStorage::Functions"). */
	enum Functions {
		F_Thetal_pC_de,		// Keyword: Theta_l(pC)_de (also Ol(pC))				x log pC, y moisture content
		F_pC_Thetal_de,		// Keyword: pC(Theta_l)_de (also pC(Ol))				x moisture content, y log pC
		F_Thetal_RH,		// Keyword: Theta_l(RH) (also Theta_l(RH)_de, Ol(RH))	x relative humidity, y moisture content
		F_Thetal_pC_ad,		// Keyword: Theta_l(pC)_ad								adsorption branch (stored only)
		F_pC_Thetal_ad,		// Keyword: pC(Theta_l)_ad								adsorption branch (stored only)
		F_mwu_T,			// Keyword: mwu(T)										x temperature in K, y unfrozen water in kg/m3
		F_DE_pC,			// Keyword: DE(pC)										stored only
		NUM_F
	};

	/*! Storage function used by the conversions. */
	enum StorageType {
		ST_PC_SPLINE	= 0,	///< Theta_l(pC) (and pC(Theta_l) where given).
		ST_RH_SPLINE	= 1,	///< Theta_l(RH) and its reverse function.
		ST_NONE			= 2		///< No storage function (conversions throw).
	};

	/*! A cleared section (type none). */
	MoistureStorage();

	void read(const std::vector<std::string> & lines) override;
	void read(const std::string & data) override;
	void readBinary(std::istream & in) override;
	/*! Writes the functions with 12 significant digits (precision restored before the model blocks). */
	void write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const override;
	void writeBinary(std::ostream & out) const override;
	/*! Type none, over-saturation slope 0.0001, functions emptied. */
	void clear() override;

	/*! Liquid moisture content in m3/m3 at the liquid pressure pl in Pa and temperature T in K.
		Throws KOR::Exception "Unsupported type of moisture storage function or missing
		initialisation." ("[MoistureStorage::Thetal_pl]") when there is no storage function.
	*/
	double Thetal_pl(double pl, double T) const;

	/*! Liquid pressure in Pa at the moisture content Theta_l in m3/m3 and temperature T in K.
		Without pC(Theta_l) the pressure comes from the exact inverse of the piecewise-linear
		Theta_l(pC) (m_logPCInverse) where Theta_l(pC) does not rise, else from the iteration.
		\param plGuess Start value of the iterative inversion (Pa), used only when it runs.
		Throws KOR::Exception "Unsupported type of moisture storage function or missing
		initialization." ("[MoistureStorage::pl_Thetal]") when there is no storage function.
	*/
	double pl_Thetal(double Theta_l, double T, double plGuess) const;

	/*! Liquid pressure as pl_Thetal(), from the table prepared with the storage function
		(relative deviation at most HermiteTable::DEFAULT_TOLERANCE) where the table covers
		Theta_l, else from pl_Thetal(). The balance equations call this for every element.
	*/
	double pl_ThetalTabulated(double Theta_l, double T, double plGuess) const {
		if (Theta_l > 0 && Theta_l < m_saturationLimit && m_plTable.covers(Theta_l))
			return m_plTable.value(Theta_l);
		return pl_Thetal(Theta_l, T, plGuess);
	}

	/*! log pC at the moisture content Theta_l, by secant iteration on Theta_l(pC) from the
		start value x0 (log pC). Returns 14 for Theta_l = 0; warns and returns the last iterate
		when 49 passes do not converge.
		Throws "Invalid MRC function type." for a storage type other than pC spline.
	*/
	double pC_Thetal_iterative(double Theta_l, double x0) const;

	/*! Unfrozen water mass density in kg/m3 at T in K (function mwu(T); check
		hasMwuFunction() first).
	*/
	double mwu_T(double T) const;

	/*! True when the function mwu(T) has points. */
	bool hasMwuFunction() const { return !m_functions[F_mwu_T].empty(); }

	/*! True when a storage function was prepared (type is not none). */
	bool hasStorageFunction() const { return m_type != ST_NONE; }

	/*! Prepares the storage function: scales normalised functions, chooses Theta_l(pC),
		Theta_l(RH) (with its reverse function) or a function generated from a GAUSS model
		block, sets THETA_EFF and the saturation limits and warns about inconsistent data.
		\param moistureCalculation With the moisture balance, unusable data are errors
			("Error initializing moisture storage functionality for calculation."), otherwise
			they are reported as error message and the section is left without storage function.
		Whenever the preparation does not end successfully the type is none, so that no
		conversion evaluates an incomplete function.
	*/
	void prepareCalculation(const Material & mat, bool moistureCalculation);

	/*! Scales normalised Theta_l(pC) and pC(Theta_l) functions by THETA_EFF. Throws. */
	void denormalize(const Material & mat);
	/*! True when the function (F_Thetal_pC_de or F_pC_Thetal_de) is given relative to THETA_EFF,
		that is, when denormalize() scales it: its moisture contents then run from 0 to 1.
	*/
	bool isNormalised(int function) const;
	/*! Warns about functions that do not fit THETA_EFF or have the wrong slope sign. */
	void checkLimits(const Material & mat) const;
	/*! Warns when Theta_l(pC) and pC(Theta_l) are not inverse to each other. */
	void doReverseCheck() const;

	/*! The functions of the section. */
	KOR::LinearSpline	m_functions[NUM_F];
	/*! Storage type (see StorageType). */
	int					m_type;
	/*! Effective saturation of the material in m3/m3 (set by preparation). */
	double				m_thetaEff;
	/*! Slope of the moisture content above zero liquid pressure in m3/m3 per Pa. */
	double				m_overSaturationSlope;
	/*! Moisture content from which the over-saturation branch applies, m3/m3. */
	double				m_saturationLimit;
	/*! Liquid pressure at the saturation limit in Pa. */
	double				m_limitPressure;
	/*! Reverse function RH(Theta_l) of the RH spline type. */
	KOR::LinearSpline	m_reverseFunction;
	/*! log pC over Theta_l: the exact inverse of a falling Theta_l(pC) (the same points in
		reverse order, a plateau as a jump) when no pC(Theta_l) is given; empty otherwise (set by
		preparation).
	*/
	KOR::LinearSpline	m_logPCInverse;
	/*! Liquid pressure over the moisture content as a table (set by preparation where the
		pressure follows from a pC(Theta_l) function or the exact inverse of Theta_l(pC); empty
		otherwise, also when the table did not meet its error bound).
	*/
	HermiteTable		m_plTable;
	/*! Van Genuchten model (not supported by the preparation; parameters stay empty). */
	MrcVG				m_mrcVG;

private:
	/*! The preparation steps after the initial reset (throw on failure). */
	void prepareStorageFunction(const Material & mat, bool moistureCalculation);
	/*! Builds m_logPCInverse where Theta_l(pC) has an exact inverse and no pC(Theta_l) is given. */
	void prepareInverseFunction();
	/*! Builds m_plTable from the function that pl_Thetal() evaluates, where that is a power of
		ten of a linear spline of the moisture content.
	*/
	void preparePressureTable();
	/*! log pC at Theta_l from m_logPCInverse, with the limits of pC_Thetal_iterative(). */
	double logPCFromInverse(double Theta_l) const;
};

} // namespace MM

#endif // MM_MoistureStorageH
