/*	Records of the VOC database: one volatile organic compound (table
	"VOC_DATA") and one combination of a compound with a building material
	(table "VOC_MATERIAL_DATA").
*/
#ifndef POM_VocDataH
#define POM_VocDataH

#include <string>

#include <KOR_LinearSpline.h>

namespace POM {

/*! Start value of every number of a record: a value equal to it was not given. */
constexpr double UNSET_VALUE = -1e-100;
/*! Universal gas constant in J/(mol K). */
constexpr double UNIVERSAL_GAS_CONSTANT = 8.314472;
/*! Temperature of the VOC reference data in K (23 °C). */
constexpr double VOC_REFERENCE_TEMPERATURE = 296.15;

/*! One VOC. */
class VocData {
public:
	/*! Reads one entry of nine lines: "ENTITY" and the name; description; formula; molar mass;
		liquid density; temperatures and values of the saturation vapour density; temperatures
		and values of the diffusion coefficient in air. On failure appends the reason to errmsg.
		A non-number in a value line makes KOR::string2valueVector throw KOR::Exception.
	*/
	bool read(const std::string & entry, std::string & errmsg);
	/*! Specific gas constant 8.314472 / molarMass in J/(kg K). */
	double gasConstant() const { return UNIVERSAL_GAS_CONSTANT / molarMass; }
	/*! Diffusion coefficient in air in m2/s at T in K. Throws KOR::Exception
		"Missing diffusion coefficient spline data!" ("[VocData::Dair]") without data.
	*/
	double Dair(double T) const;
	/*! Saturation vapour density in kg/m3 at T in K. Throws KOR::Exception
		"Missing saturation density spline data!" ("[VocData::rhosat]") without data.
	*/
	double rhosat(double T) const;
	/*! Start values. */
	void clear();

	/*! Identifier (one word). */
	std::string			name;
	/*! Free description; empty when the file gives "undefined". */
	std::string			description;
	/*! Chemical formula; empty when the file gives "undefined". */
	std::string			formula;
	/*! Molar mass in kg/mol. */
	double				molarMass = UNSET_VALUE;
	/*! Density of the liquid in kg/m3. */
	double				liquidDensity = UNSET_VALUE;
	/*! Saturation vapour density (kg/m3) over temperature (K). */
	KOR::LinearSpline	rhosatSpline;
	/*! Diffusion coefficient in air (m2/s) over temperature (K). */
	KOR::LinearSpline	dairSpline;
};


/*! One combination of a VOC and a database material. */
class VocMatData {
public:
	/*! Material ID of the generated records for air (exact letters). */
	static const char * const AIR_ID;

	/*! Reads one entry of five lines: the "ENTITY" line; VOC name; material ID; DM; Km.
		On failure appends the reason to errmsg.
	*/
	bool read(const std::string & entry, std::string & errmsg);
	/*! Air: marks the record as air (mu factor 1). Other materials: mu factor =
		Dair(296.15 K) / (Km DM), the ratio of the diffusion coefficient in air to the
		effective one in the material.
	*/
	void computeMuFactor(const VocData & voc);
	/*! Start values. */
	void clear();

	/*! VOC identifier. */
	std::string		vocName;
	/*! Material identifier of the database (compared without regard to case). */
	std::string		materialID;
	/*! Diffusion resistance factor (0 after reading, derived by computeMuFactor). */
	double			muFactor = UNSET_VALUE;
	/*! Diffusion coefficient of the VOC in the material in m2/s. */
	double			DM = UNSET_VALUE;
	/*! Partition coefficient Km at 296.15 K; 1 for air. */
	double			partCoeff = UNSET_VALUE;
	/*! True for the material "Air". */
	bool			isAir = false;
};

} // namespace POM

#endif // POM_VocDataH
