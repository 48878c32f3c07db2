/*	A material data set: identification, base parameters and function sections.

	The simulation reads every material a project references (read()),
	prepares it once (prepareCalculation()) and then evaluates the prepared
	function sections from all threads of the model evaluation; the sections
	are not changed after preparation.
*/
#ifndef MM_MaterialH
#define MM_MaterialH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include "MM_AirTransport.h"
#include "MM_MaterialIdentification.h"
#include "MM_MeasuredData.h"
#include "MM_MoistureStorage.h"
#include "MM_MoistureTransport.h"
#include "MM_ThermalStorage.h"
#include "MM_ThermalTransport.h"
#include "MM_VaporContactResistanceModel.h"

namespace MM {

/*! One material data set; copied by value (deep copy). */
class Material {
public:
	/*! Sections of a V6 material file (category "Material::Sections"). */
	enum Sections {
		MS_IDENTIFICATION,				// Keyword: IDENTIFICATION
		MS_STORAGE_BASE_PARAMETERS,		// Keyword: STORAGE_BASE_PARAMETERS
		MS_TRANSPORT_BASE_PARAMETERS,	// Keyword: TRANSPORT_BASE_PARAMETERS
		MS_MECHANICAL_BASE_PARAMETERS,	// Keyword: MECHANICAL_BASE_PARAMETERS
		MS_THERMAL_STORAGE,				// Keyword: THERMAL_STORAGE
		MS_MOISTURE_STORAGE,			// Keyword: MOISTURE_STORAGE
		MS_MOISTURE_TRANSPORT,			// Keyword: MOISTURE_TRANSPORT
		MS_HEAT_TRANSPORT,				// Keyword: HEAT_TRANSPORT
		MS_AIR_TRANSPORT,				// Keyword: AIR_TRANSPORT
		MS_MOISTURE_TRANSPORT_V,		// Keyword: MOISTURE_TRANSPORT_V
		MS_HEAT_TRANSPORT_V,			// Keyword: HEAT_TRANSPORT_V
		MS_AIR_TRANSPORT_V,				// Keyword: AIR_TRANSPORT_V
		MS_MOISTURE_TRANSPORT_W,		// Keyword: MOISTURE_TRANSPORT_W
		MS_HEAT_TRANSPORT_W,			// Keyword: HEAT_TRANSPORT_W
		MS_AIR_TRANSPORT_W,				// Keyword: AIR_TRANSPORT_W
		MS_MEASURED_DATA,				// Keyword: MEASURED_DATA
		MS_VAPOR_CONTACT_RESISTANCE,	// Keyword: VAPOR_CONTACT_RESISTANCE
		NUM_MS
	};

	/*! Sections of a pre-V6 material file (category "Material::SectionsPreV6"). */
	enum SectionsPreV6 {
		MSP_MATERIAL,					// Keyword: MATERIAL
		MSP_IDENTIFICATION,				// Keyword: IDENTIFICATION
		MSP_GENERAL,					// Keyword: GENERAL
		MSP_MRC,						// Keyword: MRC
		MSP_MOISTTRANS,					// Keyword: MOISTTRANS
		MSP_HEATTRANS,					// Keyword: HEATTRANS
		MSP_AIRTRANS,					// Keyword: AIRTRANS
		MSP_PARAMETER,					// Keyword: PARAMETER
		MSP_PCMMATERIAL,				// Keyword: PCMMATERIAL
		NUM_MSP
	};

	/*! Storage base parameters (category "Material::ParaStorage"). */
	enum ParaStorage {
		MP_RHO,							// Keyword: RHO				[kg/m3]		Bulk density of dry material
		MP_CE,							// Keyword: CE (CET)		[J/kgK]		Specific heat capacity of dry material
		MP_THETA_POR,					// Keyword: THETA_POR (OPOR)	[m3/m3]	Open porosity
		MP_THETA_EFF,					// Keyword: THETA_EFF (OEFF)	[m3/m3]	Effective saturation
		MP_THETA_CAP,					// Keyword: THETA_CAP (OCAP)	[m3/m3]	Capillary saturation content
		MP_THETA_LIM_HYG,				// Keyword: THETA_LIM_HYG	[m3/m3]		Largest allowed moisture content
		MP_THETA_80,					// Keyword: THETA_80 (O80)	[m3/m3]		Sorption moisture content at 80 % RH
		NUM_MP_STORAGE
	};

	/*! Transport base parameters (category "Material::ParaTransport"). */
	enum ParaTransport {
		MP_LAMBDA,						// Keyword: LAMBDA			[W/mK]		Thermal conductivity of dry material
		MP_AW,							// Keyword: AW				[kg/m2s05]	Water uptake coefficient
		MP_MEW,							// Keyword: MEW				[-]			Vapour diffusion resistance factor
		MP_SD,							// Keyword: SD				[m]			Diffusion-equivalent air layer thickness
		MP_KLEFF,						// Keyword: KLEFF (KLSAT)	[s]			Liquid conductivity at effective saturation
		MP_DLEFF,						// Keyword: DLEFF			[m2/s]		Liquid diffusivity at effective saturation
		MP_KG,							// Keyword: KG (KGDRY)		[s]			Air permeability
		MP_LAMBDA_V,					// Keyword: LAMBDA_V
		MP_AW_V,						// Keyword: AW_V
		MP_MEW_V,						// Keyword: MEW_V
		MP_SD_V,						// Keyword: SD_V
		MP_KLEFF_V,						// Keyword: KLEFF_V
		MP_DLEFF_V,						// Keyword: DLEFF_V
		MP_KG_V,						// Keyword: KG_V
		MP_LAMBDA_W,					// Keyword: LAMBDA_W
		MP_AW_W,						// Keyword: AW_W
		MP_MEW_W,						// Keyword: MEW_W
		MP_SD_W,						// Keyword: SD_W
		MP_KLEFF_W,						// Keyword: KLEFF_W
		MP_DLEFF_W,						// Keyword: DLEFF_W
		MP_KG_W,						// Keyword: KG_W
		MP_LAMBDA_DESIGN,				// Keyword: LAMBDA_DESIGN	[W/mK]		Design value of the thermal conductivity
		NUM_MP_TRANSPORT
	};

	/*! Mechanical base parameters (category "Material::ParaMechanical"). */
	enum ParaMechanical {
		MP_ALPHA,						// Keyword: ALPHA			[mm/mK]		Thermal expansion coefficient
		MP_BETA_THETA_L,				// Keyword: BETA_THETA_L	[m3m/m3m]	Hygric expansion coefficient
		MP_BETA_THETA_L2,				// Keyword: BETA_THETA_L2	[m3/m3]		Fibre saturation point (wood)
		MP_ALPHA_V,						// Keyword: ALPHA_V
		MP_BETA_THETA_L_V,				// Keyword: BETA_THETA_L_V
		MP_ALPHA_W,						// Keyword: ALPHA_W
		MP_BETA_THETA_L_W,				// Keyword: BETA_THETA_L_W
		NUM_MP_MECHANICAL
	};

	/*! Capability bits (result of capabilities()). */
	enum Capabilities {
		CAP_THERMAL		= 1,	///< Heat conduction (energy balance) supported.
		CAP_VAPOR		= 2,	///< Water vapour diffusion supported.
		CAP_LIQUID		= 4,	///< Liquid water transport supported.
		CAP_AIR			= 8		///< Air transport supported.
	};

	/*! Every member empty, then clear(). */
	Material();
	virtual ~Material();

	/*! Reads a material file (".m6", or a former-generation file).
		Throws KOR::Exception; a failed read leaves the material partly filled.
	*/
	void read(const KOR::Path & fname);

	/*! Splits the text lines (after the header) into sections and reads them.
		\param preV6 Lines of a former-generation file (other section keywords).
		Throws KOR::Exception "Error reading material file '%1'." on top of the inner error.
	*/
	void readASCII(const std::vector<std::string> & lines, bool preV6);

	/*! Sets one base parameter (or the name, or pre-V6 flags) from a line "KEYWORD = value unit".
		Throws KOR::Exception "Error reading material base parameter section!" on top of the inner error.
	*/
	void readASCIIParameterFromLine(const std::string & line);

	/*! Reads a material from a text held in memory (the lines after a file header), as
		readASCII() does with the lines of a file. Throws KOR::Exception.
	*/
	void readFromString(const std::string & text, bool preV6);

	/*! Splits the text at line feeds and hands every line in order to
		readASCIIParameterFromLine(). Throws KOR::Exception.
	*/
	void readASCIIParameterLines(const std::string & text);

	/*! Writes the material file. The file name always carries the extension "m6": the
		corrected path becomes the material's file name (with a progress message when it
		differs from the given one), and an empty identification date becomes today's date.
		\param binary The binary form is not offered; true throws.
		\param writeEmpty Also write every keyword without value (such a file is not
			meant to be read back).
		The text is composed before the file is opened: a code without keyword throws the
		keyword list's exception and leaves an existing file as it was. The file is
		replaced whole (temporary file beside it, then renamed over it): a write that
		fails midway, e.g. in a read-only folder or on a full disk, leaves the old file.
		Throws KOR::Exception "No filename given." or "Couldn't write material file '%1'."
		("[Material::write]").
	*/
	void write(const KOR::Path & fname, bool binary, bool writeEmpty);

	/*! write(fname, false, false), then fname becomes the material's file name. */
	void writeFile(const KOR::Path & fname);

	/*! Writes all sections (identification, base parameters, function sections). */
	void writeASCII(std::ostream & out, unsigned int indent, bool writeEmpty);

	/*! Writes the three base-parameter sections; a section without given parameter is
		left out unless writeEmpty is set.
	*/
	void writeASCIIParameters(std::ostream & out, unsigned int indent, bool writeEmpty) const;

	/*! Resets the material: file name, ID, version, identification, all base parameters and
		all function sections (so that a repeated read() keeps nothing of an earlier file);
		the highest direction becomes 3 and the capability cache -1.
	*/
	void clear();

	/*! Prepares the function sections for the solver and caches the capability bits.
		\param moistureCalculation Set when the moisture balance is solved: then the moisture
			transport sections are prepared and moisture storage problems are errors.
		Throws KOR::Exception.
	*/
	void prepareCalculation(bool moistureCalculation);

	/*! The cached capability bits, or (not cached yet) the bits computed now. */
	int capabilities() const;

	/*! Checks a storage parameter: given and within [lowerBound, upperBound] (base unit).
		Warns (level 3, function id funcID) and returns false otherwise; throws nothing.
	*/
	bool checkStorageParameter(ParaStorage p, const std::string & modelName, const char * funcID,
							   double lowerBound, double upperBound) const;
	/*! Same as checkStorageParameter() for a transport parameter. */
	bool checkTransportParameter(ParaTransport p, const std::string & modelName, const char * funcID,
								 double lowerBound, double upperBound) const;

	/*! English name of the material (empty when there is none). */
	std::string nameEnglish() const;

	/*! The path given to read(). */
	KOR::Path					m_filename;
	/*! Highest direction read: 0 only U, 1 U and V, 2 U, V and W; 3 after clear(). */
	int							m_directions;
	/*! Material ID from the file name (0 when the name has none). */
	int							m_id;
	/*! Identification section. */
	MaterialIdentification		m_identification;
	/*! Storage base parameters. */
	KOR::Parameter				m_paraStorage[NUM_MP_STORAGE];
	/*! Transport base parameters. */
	KOR::Parameter				m_paraTransport[NUM_MP_TRANSPORT];
	/*! Mechanical base parameters. */
	KOR::Parameter				m_paraMechanical[NUM_MP_MECHANICAL];
	/*! Thermal storage section. */
	ThermalStorage				m_thermalStorage;
	/*! Moisture storage section. */
	MoistureStorage				m_moistureStorage;
	/*! Moisture transport sections, directions U, V, W. */
	MoistureTransport			m_moistureTransport[3];
	/*! Heat transport sections, directions U, V, W. */
	ThermalTransport			m_thermalTransport[3];
	/*! Air transport sections, directions U, V, W. */
	AirTransport				m_airTransport[3];
	/*! Measured data (not read by the simulation engine). */
	MeasuredData				m_measuredData;
	/*! Vapour contact resistance section. */
	VaporContactResistanceModel	m_vaporContactResistance;
	/*! Version of the file read (5.6 for pre-V6 files, 0.0 after clear()). */
	int							m_majorVersion;
	int							m_minorVersion;
	/*! Cached capability bits, -1 while not computed. */
	int							m_capabilities;

private:
	/*! Computes the capability bits from the sections and flags. */
	int computeCapabilities() const;
	/*! Refuses base parameters outside their physical ranges (porosity above 1, densities,
		capacities or conductivities not positive, negative transport coefficients), any
		that is not a finite number, and THETA_EFF or storage function moisture contents above
		THETA_POR. Throws KOR::Exception ("[Material::checkBaseParameterRanges]").
	*/
	void checkBaseParameterRanges() const;
};

} // namespace MM

#endif // MM_MaterialH
