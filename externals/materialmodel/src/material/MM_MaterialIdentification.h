/*	Identification of a material data set.

	Section IDENTIFICATION of a material file: names and texts in several
	languages, sampling and source data, display colour and hatching, the
	material category and the flag word that tells in which transport
	processes the material takes part (air layer, air/vapour/water tight).
*/
#ifndef MM_MaterialIdentificationH
#define MM_MaterialIdentificationH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_Color.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Path.h>

#include "MM_MaterialCategory.h"

namespace MM {

/*! Descriptive data of a material; value type. */
class MaterialIdentification {
public:
	/*! Keywords of the identification section (category "MaterialIdentification::Ident"). */
	enum Ident {
		MI_NAME,						// Keyword: NAME
		MI_PRODUCER,					// Keyword: PRODUCER
		MI_PRODUCT_ID,					// Keyword: PRODUCT_ID
		MI_INVESTIGATOR,				// Keyword: INVESTIGATOR
		MI_LABORATORY,					// Keyword: LABORATORY (also SOURCE)
		MI_DATE,						// Keyword: DATE
		MI_SAMPLING_DATE,				// Keyword: SAMPLING_DATE
		MI_PRODUCTION_DATE,				// Keyword: PRODUCTION_DATE
		MI_SAMPLE_ID,					// Keyword: SAMPLE_ID
		MI_SAMPLING_METHOD,				// Keyword: SAMPLING_METHOD
		MI_COUNTRY,						// Keyword: COUNTRY
		MI_COLOUR,						// Keyword: COLOUR (also COLOR)
		MI_FLAGS,						// Keyword: FLAGS
		MI_USE_INSTEAD,					// Keyword: USE_INSTEAD
		MI_COPYRIGHT,					// Keyword: COPYRIGHT
		MI_CATEGORY,					// Keyword: CATEGORY
		MI_COMMENTS,					// Keyword: COMMENTS
		MI_U_DIRECTION,					// Keyword: U_DIRECTION
		MI_V_DIRECTION,					// Keyword: V_DIRECTION
		MI_W_DIRECTION,					// Keyword: W_DIRECTION
		MI_DBTYPE,						// Keyword: DBTYPE
		MI_SIGNATURE_SOURCE,			// Keyword: SIGNATURE_SOURCE
		MI_QUALITY_FLAGS,				// Keyword: QUALITY_FLAGS
		MI_DATA_SHEET_SOURCE,			// Keyword: DATA_SHEET_SOURCE
		MI_HATCHING,					// Keyword: HATCHING
		MI_AQUISITION_ID,				// Keyword: AQUISITION_ID
		MI_FROST_DAMAGE_CHECK,			// Keyword: FROST_DAMAGE_CHECK
		MI_DISPLAY_NAME,				// Keyword: DISPLAY_NAME
		MI_SHORT_PRODUCT_DESCRIPTION,	// Keyword: SHORT_PRODUCT_DESCRIPTION
		MI_SAMPLING_CONTEXT,			// Keyword: SAMPLING_CONTEXT
		MI_TESTED_VARIANT,				// Keyword: TESTED_VARIANT
		MI_SAMPLE_PREPARATION,			// Keyword: SAMPLE_PREPARATION
		MI_SAMPLE_CONDITION,			// Keyword: SAMPLE_CONDITION
		MI_PERFORMED_TESTS,				// Keyword: PERFORMED_TESTS
		MI_TEST_REPORT_ID,				// Keyword: TEST_REPORT_ID
		MI_USE_NOTES,					// Keyword: USE_NOTES
		MI_UPDATES,						// Keyword: UPDATES
		MI_IMAGE,						// Keyword: IMAGE
		MI_SIMULATION_INPUT_NOTES,		// Keyword: SIMULATION_INPUT_NOTES
		MI_MANUFACTURER_NOTES,			// Keyword: MANUFACTURER_NOTES
		NUM_MI
	};

	/*! Flag bits (category "MaterialIdentification::Flags"). */
	enum Flags {
		AIR									= 0x001,	// Keyword: AIR
		AIR_TIGHT							= 0x002,	// Keyword: AIR_TIGHT
		VAPOR_TIGHT							= 0x004,	// Keyword: VAPOR_TIGHT
		WATER_TIGHT							= 0x008,	// Keyword: WATER_TIGHT
		WOOD								= 0x010,	// Keyword: WOOD
		WOOD_BASED							= 0x020,	// Keyword: WOOD_BASED
		FOILS								= 0x040,	// Keyword: FOILS
		LIQUID								= 0x080,	// Keyword: LIQUID
		LIQUID_TRANSPORT_REQUIRES_GRAVITY	= 0x100		// Keyword: LIQUID_TRANSPORT_REQUIRES_GRAVITY
	};

	/*! Flags of former material files (category "MaterialIdentification::FlagsPreV6"). */
	enum FlagsPreV6 {
		PREV6_AIR,				// Keyword: AIR
		PREV6_AIRTIGHT,			// Keyword: AIRTIGHT (also AIR_TIGHT)
		PREV6_VAPORTIGHT,		// Keyword: VAPORTIGHT (also VAPOR_TIGHT)
		PREV6_WATERTIGHT,		// Keyword: WATERTIGHT (also WATER_TIGHT)
		PREV6_WOOD,				// Keyword: WOOD
		PREV6_WOODBASED,		// Keyword: WOODBASED
		PREV6_ONLY_HYGROSCOPIC	// Keyword: ONLY_HYGROSCOPIC
	};

	/*! Sampling methods (category "MaterialIdentification::SamplingMethods"); 0 = none. */
	enum SamplingMethods {
		S_NONE,
		S_CAST_CUT_PRODUCER,	// Keyword: S_CAST_CUT_PRODUCER
		S_CAST_PRODUCER,		// Keyword: S_CAST_PRODUCER
		S_CAST_CUT_KOR,			// Keyword: S_CAST_CUT_KOR
		S_CAST_KOR				// Keyword: S_CAST_KOR
	};

	/*! Hatching types (category "MaterialIdentification::HatchingType"). */
	enum HatchingType {
		HT_Ground,					// Keyword: Ground
		HT_Gravel,					// Keyword: Gravel
		HT_Sand,					// Keyword: Sand
		HT_ConcreteNotReinforced,	// Keyword: ConcreteNotReinforced
		HT_ConcreteReinforced,		// Keyword: ConcreteReinforced
		HT_Masonry,					// Keyword: Masonry
		HT_WoodTransverseToFibre,	// Keyword: WoodTransverseToFibre
		HT_WoodLongitudinal,		// Keyword: WoodLongitudinal
		HT_Metal,					// Keyword: Metal
		HT_MortarPlaster,			// Keyword: MortarPlaster
		HT_Insulation,				// Keyword: Insulation
		HT_SealingFoil,				// Keyword: SealingFoil
		HT_Sealant,					// Keyword: Sealant
		HT_None						// Keyword: None
	};

	/*! All members empty, then clear(); the colour is the first of the default colours. */
	MaterialIdentification();

	/*! Resets every member except the colour; afterwards no colour counts as read. */
	void clear();

	/*! The display colour of a material whose file gives none: one of the default colours,
		chosen by a hash of the material's name (its encoded text with all languages) or,
		for a material without name, of its ID. The same name or ID always gives the same
		colour, whatever else was read before in the process.
	*/
	static KOR::Color derivedColor(const KOR::MultiLanguageString & name, int id);

	/*! True when the section last read (read(), readPreV6()) held a colour line. */
	bool colorRead() const { return m_colorRead; }

	/*! Reads the lines of a V6 identification section (readLine() for each).
		Throws KOR::Exception "Error reading material identification section!" on top of the
		line's messages.
	*/
	void read(const std::vector<std::string> & lines);
	/*! Reads one V6 identification line "KEYWORD = value". Throws KOR::Exception. */
	void readLine(const std::string & line);

	/*! Writes the identification section (header, keyword lines, a closing empty line).
		An empty date is first set to today's date ("%d.%m.%Y", four-digit year) and kept.
		\param indent Blanks ahead of the section header; keyword lines get two more.
		\param writeEmpty Also write the lines of empty texts and zero codes.
	*/
	void write(std::ostream & out, unsigned int indent, bool writeEmpty);

	/*! Reads the lines of a pre-V6 identification section, then sets the hatching from the
		category. Throws KOR::Exception.
	*/
	void readPreV6(const std::vector<std::string> & lines);
	/*! Reads one pre-V6 identification line (keyword recognised by contained texts). */
	void readLinePreV6(const std::string & line);

	/*! Adds the bits of the V6 flag keywords (separated by white space) to the flags.
		Throws KOR::Exception "Invalid parameter value '%1' for keyword '%2'!" for an unknown keyword.
	*/
	void setFlags(const std::string & flagText);
	/*! Replaces the flags by the bits of pre-V6 flag keywords; unknown keywords are skipped
		with an error message.
	*/
	void setFlagsPreV6(const std::string & flagText);

	/*! Names of the former data-set table; a pre-V6 DBTYPE name gets its position + 1. */
	static const char * const PRE_V6_DATA_SET_NAMES[22];

	KOR::MultiLanguageString	m_name;
	KOR::MultiLanguageString	m_producer;
	KOR::MultiLanguageString	m_productID;
	std::string					m_investigator;
	KOR::MultiLanguageString	m_laboratory;
	std::string					m_date;
	std::string					m_samplingDate;
	std::string					m_productionDate;
	std::string					m_sampleID;
	/*! Index of category "MaterialIdentification::SamplingMethods", 0 = none. */
	int							m_samplingMethod = 0;
	std::string					m_country;
	/*! Display colour. */
	KOR::Color					m_color;
	/*! Bit set of Flags. */
	int							m_flags = 0;
	/*! ID of a replacement material, 0 = none. */
	int							m_useInstead = 0;
	std::string					m_copyright;
	MaterialCategory			m_category;
	KOR::MultiLanguageString	m_comments;
	/*! Data sets the material belongs to. */
	std::vector<int>			m_dataSets;
	std::string					m_uDirection;
	std::string					m_vDirection;
	std::string					m_wDirection;
	std::string					m_signatureSource;
	unsigned int				m_qualityFlags = 0;
	std::string					m_dataSheetSource;
	/*! Hatching index 0..13 (13 = None). */
	int							m_hatching = HT_None;
	/*! -1 = none. */
	int							m_aquisitionID = -1;
	/*! -1 = none. */
	int							m_frostDamageCheck = -1;
	KOR::MultiLanguageString	m_displayName;
	KOR::MultiLanguageString	m_shortProductDescription;
	KOR::MultiLanguageString	m_samplingContext;
	KOR::MultiLanguageString	m_testedVariant;
	KOR::MultiLanguageString	m_samplePreparation;
	KOR::MultiLanguageString	m_sampleCondition;
	KOR::MultiLanguageString	m_performedTests;
	KOR::MultiLanguageString	m_testReportID;
	KOR::MultiLanguageString	m_useNotes;
	KOR::MultiLanguageString	m_updates;
	KOR::Path					m_image;
	KOR::MultiLanguageString	m_simulationInputNotes;
	KOR::MultiLanguageString	m_manufacturerNotes;

private:
	/*! Set when a colour line is read; the material reader derives a colour otherwise. */
	bool						m_colorRead = false;
};

} // namespace MM

#endif // MM_MaterialIdentificationH
