/*	The unit list: default table, reading, relations and conversions. */
#include "KOR_UnitList.h"

#include <cmath>
#include <istream>
#include <locale>
#include <set>
#include <sstream>

#include "KOR_Math.h"

namespace KOR {

/*! The default unit table: one line per base unit, followed by triples of operation
	character, factor and derived unit name. Ids follow the reading order: "undefined" 0,
	"m" 1, "s" 14, "kg/m3" 67, "K" 191, "Pa" 196, "Pas" 280; 281 units in all.
	The micro sign is written as its UTF-8 bytes C2 B5.
*/
static const char * const DEFAULT_UNITS =
	"undefined\n"
	"m * 1e+03 mm * 1e+02 cm * 1e+01 dm\n"
	"m2 * 1e+06 mm2 * 1e+04 cm2 * 1e+02 dm2\n"
	"m3 * 1e+09 mm3 * 1e+06 cm3 * 1e+03 dm3 * 1e+03 L\n"
	"s / 60 min / 3600 h / 86400 d / 3.1536e+07 a % 0 sqrt(s) % 0 sqrt(h) * 1000 ms\n"
	"s/s / 60 min/s / 3600 h/s / 86400 d/s / 3.1536e+07 a/s\n"
	"m/s * 100 cm/s * 360000 cm/h * 8.64e+06 cm/d\n"
	"m2/s * 10000 cm2/s * 3600 m2/h * 3.6e+07 cm2/h\n"
	"m/s2\n"
	"s/m * 1 kg/m2sPa\n"
	"s2/m2\n"
	"kg * 1000 g * 1e+06 mg / 1000 t\n"
	"kg/ms\n"
	"kg/s * 3600 kg/h * 86400 kg/d * 1000 g/s * 3.6e6 g/h * 8.64e+07 g/d * 31536e6 g/a * 1e6 mg/s * 1e9 \xC2\xB5" "g/s\n"
	"kg/m2 / 100 kg/dm2 * 10 g/dm2 / 10 g/cm2 * 1e6 mg/m2\n"
	"kg/m2s * 1000 g/m2s * 3.6e+06 g/m2h * 86.4e+06 g/m2d * 3600 kg/m2h * 1e6 mg/m2s * 1e9 \xC2\xB5" "g/m2s * 3.6e9 mg/m2h * 3.6e12 \xC2\xB5" "g/m2h\n"
	"kg/m3 / 1000 kg/dm3 * 1 g/dm3 / 1000 g/cm3 * 1000 g/m3 * 1e6 mg/m3 / 1000 kg/L * 1 g/L * 1000 mg/L * 1e9 \xC2\xB5" "g/m3 % 0 log(kg/m3) % 0 log(g/m3) % 0 log(mg/m3) % 0 log(\xC2\xB5" "g/m3)\n"
	"kg/m3s * 1000 g/m3s * 3.6e+06 g/m3h * 3600 kg/m3h * 1e6 mg/m3s * 1e9 \xC2\xB5" "g/m3s * 3.6e9 mg/m3h * 3.6e12 \xC2\xB5" "g/m3h\n"
	"kg/m * 1000 g/m * 1 g/mm / 1000 kg/mm\n"
	"kg/kg * 1000 g/kg * 1e6 mg/kg\n"
	"kg/m2s05 * 60 kg/m2h05\n"
	"J / 1000 kJ / 1e+06 MJ / 3.6e+09 MWh / 3.6e+06 kWh / 3600 Wh\n"
	"J/m2 / 1000 kJ/m2 / 1e+06 MJ/m2 / 1e+09 GJ/m2 / 1e+02 J/dm2 / 1e+04 J/cm2 / 3.6e+06 kWh/m2\n"
	"J/m3 * 1 Ws/m3 / 1000 kJ/m3 / 1e+06 MJ/m3 / 1e+09 GJ/m3 / 1e+03 J/dm3 / 1e+06 J/cm3 / 3.6e+06 kWh/m3\n"
	"J/m3s / 1000 kJ/m3s / 1e+06 MJ/m3s / 1000 J/dm3s / 1e+06 J/cm3s * 3600 J/m3h * 1 W/m3 / 1000 kW/m3 / 1e+06 MW/m3 / 1000 W/dm3 / 1e+06 W/cm3 / 1e+09 W/mm3\n"
	"J/m3K / 1000 kJ/m3K\n"
	"J/s * 3600 J/h * 86400 J/d * 86.4 kJ/d * 1 W / 1000 kW / 1e+06 MW * 1 Nm/s\n"
	"J/kg / 1000 kJ/kg\n"
	"J/kgK / 1000 kJ/kgK * 1 Ws/kgK / 1000 J/gK / 1000 Ws/gK\n"
	"J/K / 1000 kJ/K\n"
	"J/m2s * 1 W/m2 / 1000 kW/m2 / 1e+06 MW/m2 / 100 W/dm2 / 10000 W/cm2\n"
	"W/mK / 1000 kW/mK\n"
	"W/m2K\n"
	"W/m2K2\n"
	"W/mK2\n"
	"L/m2s * 3600 L/m2h * 86400 L/m2d * 86400 mm/d * 3600 mm/h\n"
	"L/m3s * 3600 L/m3h\n"
	"m3/m2s * 3600 m3/m2h * 1000 dm3/m2s * 3.6e+06 dm3/m2h\n"
	"m3/m2sPa * 3600 m3/m2hPa\n"
	"m3/s * 3600 m3/h * 1000 dm3/s * 3.6e+06 dm3/h * 86400 m3/d * 31536000 m3/a\n"
	"m3/m3 * 100 Vol%\n"
	"m3/m3d * 100 Vol%/d\n"
	"--- * 100 % * 1 1 * 10 1/10 * 8 1/8\n"
	"---/d * 100 %/d\n"
	"K - 273.15 C\n"
	"1/K\n"
	"K/m\n"
	"m2s/kg\n"
	"Pa / 100 hPa / 1000 kPa * 1e-02 mbar * 1e-02 mBar * 1e-05 bar * 1e-05 Bar * 0.000145038 PSI * 0.00750062 Torr\n"
	"1/Pa\n"
	"Pa/m / 1000 kPa/m\n"
	"Lux / 1000 kLux\n"
	"Rad * 57.2958 Deg\n"
	"m2/kg\n"
	"m2K/W\n"
	"1/m / 100 1/cm\n"
	"logcm\n"
	"logm\n"
	"logPa\n"
	"K/Pa\n"
	"mol/kg / 1000 mol/g\n"
	"eq/kg * 1000 meq/kg\n"
	"kg/mol * 1000 g/mol\n"
	"J/mol / 1000 kJ/mol\n"
	"1/logcm\n"
	"mol/m3 / 1000 mol/L / 1000 mol/dm3 / 1e+06 mol/cm3 / 1 mmol/L / 1 mM\n"
	"mol/s * 1e+03 mmol/s * 3600 mol/h * 86400 mol/d * 31536000 mol/a\n"
	"mol * 1e+03 mmol / 1000 kmol\n"
	"mol/m3s\n"
	"1/m3s\n"
	"eq / 1000 keq\n"
	"-\n"
	"mm/mK / 1000 m/mK\n"
	"m3m/m3m * 1000 m3mm/m3m * 1 m/m * 1000 mm/m\n"
	"kg/m3sK * 1000 g/m3sK * 3.6e+06 g/m3hK * 3600 kg/m3hK * 1e6 mg/m3sK * 1e9 \xC2\xB5" "g/m3sK * 3.6e9 mg/m3hK * 3.6e12 \xC2\xB5" "g/m3hK\n"
	"1/s * 60 1/min * 3600 1/h\n"
	"W/m2s * 3600.0000000 W/m2h / 1000.0000000 kW/m2s / 1.000000e+06 MW/m2s / 100.0000000 W/dm2s / 10000.0000000 W/cm2s\n"
	"Person/m2\n"
	"m2/Person\n"
	"W/Person / 1000 kW/Person\n"
	"W/K\n"
	"kWh/m2a\n"
	"kWh/a\n"
	"m2/m3\n"
	"Kh\n"
	"Pas\n";

/*! Alternative spellings accepted by find(): lower-case litre units of older files. */
static const char * const UNIT_ALIASES[][2] = {
	{ "l/m2s", "L/m2s" },
	{ "l/m2h", "L/m2h" },
	{ "l/m2d", "L/m2d" },
	{ "l/m3s", "L/m3s" },
	{ "l/m3h", "L/m3h" }
};

static const char * const MSG_DUPLICATE_UNIT		= "Duplicate unit '%1' defined.";
static const char * const MSG_INDEX_OUT_OF_RANGE	= "[UnitList::retrieve]  Unit index %1 out of range 0..%2!";
static const char * const MSG_CANNOT_RELATE			= "Can't relate unit [%1] to [%2]!";
static const char * const MSG_DIV_BY_ZERO			= "Div by zero! (tried to convert [%1] to [%2] )!";
static const char * const MSG_MULT_WITH_ADDITIVE	= "* and / operations not allowed when using + and - operations! (tried to convert [%1] to [%2] )!";
static const char * const MSG_ADD_WITH_MULTIPLICATIVE = "+ and - operations not allowed when using * and / operations! (tried to convert [%1] to [%2] )!";
static const char * const MSG_SQRT_NEGATIVE			= "Trying to take square root of negative number!";
static const char * const MSG_LOG_NOT_POSITIVE		= "Trying to take logarithm of zero or negative number!";
static const char * const MSG_NO_INTEGRAL_UNIT		= "Cannot obtain integral unit for base unit %1.";

/*! Seconds per hour, the scale of "sqrt(h)". */
static const double SECONDS_PER_HOUR = 3600;


/*! Special kind of a unit name (exact comparison). */
static UnitData::special_t specialKind(const std::string & name) {
	// The comparison is byte for byte, so each name here must be spelled exactly as in
	// DEFAULT_UNITS, including the two micro sign bytes.
	if (name == "sqrt(s)")				return UnitData::SPECIAL_SQRT_S;
	if (name == "sqrt(h)")				return UnitData::SPECIAL_SQRT_H;
	if (name == "log(kg/m3)")			return UnitData::SPECIAL_LOG_KG_M3;
	if (name == "log(g/m3)")			return UnitData::SPECIAL_LOG_G_M3;
	if (name == "log(mg/m3)")			return UnitData::SPECIAL_LOG_MG_M3;
	if (name == "log(\xC2\xB5" "g/m3)")	return UnitData::SPECIAL_LOG_UG_M3;
	// A unit marked '%' in the table needs an entry above and a case in both switches of
	// convert_special(). Without them its value passes through that conversion step unchanged.
	return UnitData::SPECIAL_NONE;
}


UnitData::UnitData(unsigned int id, const std::string & name, unsigned int baseUnit, double factor, unsigned int operation) :
	m_id(id),
	m_name(name),
	m_baseUnit(baseUnit),
	m_factor(factor),
	m_operation(operation),
	m_special(specialKind(name))
{
}


UnitList & UnitList::instance() {
	// function-local static: construction is thread-safe (C++11) and happens once
	static UnitList theList;
	return theList;
}


UnitList::UnitList() {
	// Nothing called from here may build a Unit from a name or id: that calls instance() again
	// while its static is still being initialised, which is undefined behaviour. This is why
	// read() works with plain ids and UnitData records.
	readDefaultUnits();
	m_aliases.clear();
	// Aliases live outside the pointer list, so the clear() inside a later read() leaves them in
	// place. Each target must be a real unit name, because find() replaces a name once and does
	// not follow chains.
	for (const auto & alias : UNIT_ALIASES)
		m_aliases[alias[0]] = alias[1];
}


/*! Operation code of a table character; any other character reads as base (0). */
static unsigned int operationCode(char c) {
	switch (c) {
		case '+' : return Unit::OP_ADD;
		case '-' : return Unit::OP_SUBTRACT;
		case '*' : return Unit::OP_MULTIPLY;
		case '/' : return Unit::OP_DIVIDE;
		case '%' : return Unit::OP_SPECIAL;
		default  : return Unit::OP_NONE;
	}
}


bool UnitList::read(std::istream & in, bool overwrite) {
	const char * const FUNC_ID = "[UnitList::read]";
	// This test comes before the stream check, so a filled list gives true even when the stream
	// has failed.
	if (!overwrite && !empty())
		return true;
	// Checked before clear(), so a stream that is already unusable does not cost the caller the
	// existing units.
	if (in.fail())
		return false;
	// Deletes the UnitData records, so every pointer obtained earlier from find() or retrieve()
	// dangles after this.
	if (overwrite)
		clear();

	// id must stay equal to the position at which add() appends, since retrieve() indexes by it.
	// "undefined" takes 0; then id and baseId both become 1 for "m", its derived units mm, cm and
	// dm take 2, 3 and 4 with base 1, and the next line starts at 5 with "m2".
	unsigned int id = 0;
	unsigned int baseId = 0;
	// Covers the whole text and not just one line, because find() looks a unit up by name alone.
	std::set<std::string> names;
	std::string line;
	// A last line without a newline is still handled, as getline() delivers it while setting the
	// end flag. The empty string read after a final newline is dropped below and uses up no id.
	while (in.good()) {
		std::getline(in, line);
		std::istringstream lineStrm(line);
		// Factors are written with a decimal point, so parsing must not depend on the global
		// locale, which may expect a comma.
		lineStrm.imbue(std::locale::classic());
		std::string name;
		if (!(lineStrm >> name))
			continue; // empty line
		if (!names.insert(name).second)
			throw Exception(FormatText(MSG_DUPLICATE_UNIT).arg(name), FUNC_ID);
		// id equals baseId at this point, which is what makes a base unit hold its own id. The
		// list takes ownership of the record.
		add(new UnitData(id, name, baseId, 1, Unit::OP_NONE));

		char opChar;
		double factor;
		// The operation is read as a single character before the number, so in "K - 273.15 C" the
		// minus is the operation and the factor is +273.15. A name may itself look like a number:
		// "* 1 1" defines a unit called "1" with factor 1.
		while (lineStrm >> opChar >> factor >> name) {
			if (!names.insert(name).second)
				throw Exception(FormatText(MSG_DUPLICATE_UNIT).arg(name), FUNC_ID);
			++id;
			add(new UnitData(id, name, baseId, factor, operationCode(opChar)));
		}
		++id;
		baseId = id;
	}
	return !empty();
}


bool UnitList::readDefaultUnits() {
	std::istringstream strm(DEFAULT_UNITS);
	return read(strm, true);
}


const UnitData * UnitList::find(const std::string & name) const {
	// searchName refers either to the argument or to the string in the alias map, so nothing is
	// copied. The search that follows is linear; code that converts often should keep the id or
	// the pointer.
	std::map<std::string, std::string>::const_iterator alias = m_aliases.find(name);
	const std::string & searchName = (alias == m_aliases.end()) ? name : alias->second;
	for (const UnitData * u : *this)
		if (u->m_name == searchName)
			return u;
	return nullptr;
}


void UnitList::throwRetrieveError(unsigned int id) const {
	// The cast to int comes before the subtraction so that an empty list reports the range 0..-1
	// and not a huge unsigned number.
	throw Exception(FormatText(MSG_INDEX_OUT_OF_RANGE).arg(id).arg(static_cast<int>(size()) - 1),
					"[UnitList::retrieve]");
}


void UnitList::relate_units(const UnitData * from, const UnitData * to, double & fact, unsigned int & op) const {
	const char * const FUNC_ID = "[UnitList::relate_units]";
	// Set first so that op is defined even when an error is thrown; fact is left untouched in that
	// case. Equal units return with OP_NONE here, whereas Unit::relationTo() reports OP_MULTIPLY
	// for them; both leave the value as it is.
	op = Unit::OP_NONE;
	if (from->m_id == to->m_id) {
		fact = 1;
		return;
	}
	// Must precede the test for special units, because convert_special() relies on both units
	// sharing one base.
	if (from->m_baseUnit != to->m_baseUnit)
		throw Exception(FormatText(MSG_CANNOT_RELATE).arg(from->m_name).arg(to->m_name), FUNC_ID);
	// The factor 1 carries no information here: a caller that sees OP_SPECIAL has to convert the
	// value itself through convert_special().
	if (from->m_operation == Unit::OP_SPECIAL || to->m_operation == Unit::OP_SPECIAL) {
		fact = 1;
		op = Unit::OP_SPECIAL;
		return;
	}

	// The relation is built as the way from `from` back to the base unit, merged with the way from
	// the base unit to `to`. Subtraction becomes a negative offset and division a reciprocal, so
	// callers handle just OP_ADD and OP_MULTIPLY.
	switch (from->m_operation) {
		case Unit::OP_ADD :
		case Unit::OP_SUBTRACT : {
			// offset of `from` back to the base unit
			double e = (from->m_operation == Unit::OP_ADD) ? -from->m_factor : from->m_factor;
			switch (to->m_operation) {
				// Example: C is defined as K - 273.15, so from C to K e is +273.15 and the default
				// branch returns it with OP_ADD; 20 C gives 293.15 K.
				case Unit::OP_ADD :			fact = e + to->m_factor; op = Unit::OP_ADD; return;
				case Unit::OP_SUBTRACT :	fact = e - to->m_factor; op = Unit::OP_ADD; return;
				case Unit::OP_MULTIPLY :
				case Unit::OP_DIVIDE :
					// A shift combined with a scaling cannot be expressed by one factor and one
					// operation, so such a pair is refused.
					throw Exception(FormatText(MSG_MULT_WITH_ADDITIVE).arg(from->m_name).arg(to->m_name), FUNC_ID);
				default :					fact = e; op = Unit::OP_ADD; return;
			}
		}

		case Unit::OP_MULTIPLY :
		case Unit::OP_DIVIDE : {
			// factor of `from` back to the base unit
			double d;
			if (from->m_operation == Unit::OP_MULTIPLY) {
				// Needed in this branch alone, since a unit defined by division uses its factor
				// directly as d.
				if (from->m_factor == 0)
					throw Exception(FormatText(MSG_DIV_BY_ZERO).arg(from->m_name).arg(to->m_name), FUNC_ID);
				d = 1 / from->m_factor;
			}
			else
				d = from->m_factor;
			switch (to->m_operation) {
				case Unit::OP_ADD :
				case Unit::OP_SUBTRACT :
					throw Exception(FormatText(MSG_ADD_WITH_MULTIPLICATIVE).arg(from->m_name).arg(to->m_name), FUNC_ID);
				// Example: mm to cm has d = 1/1000 and a target factor of 100, so fact is 0.1 and
				// 25 mm gives 2.5 cm.
				case Unit::OP_MULTIPLY :	fact = d * to->m_factor; op = Unit::OP_MULTIPLY; return;
				case Unit::OP_DIVIDE :
					if (to->m_factor == 0)
						throw Exception(FormatText(MSG_DIV_BY_ZERO).arg(from->m_name).arg(to->m_name), FUNC_ID);
					// Example: min to h has d = 60 and a target factor of 3600, so fact is 1/60
					// and 90 min gives 1.5 h.
					fact = d / to->m_factor; op = Unit::OP_MULTIPLY; return;
				default :					fact = d; op = Unit::OP_MULTIPLY; return;
			}
		}

		default : // `from` is a base unit
			switch (to->m_operation) {
				case Unit::OP_ADD :			fact = to->m_factor; op = Unit::OP_ADD; return;
				case Unit::OP_SUBTRACT :	fact = -to->m_factor; op = Unit::OP_ADD; return;
				case Unit::OP_MULTIPLY :	fact = to->m_factor; op = Unit::OP_MULTIPLY; return;
				case Unit::OP_DIVIDE :
					if (to->m_factor == 0)
						throw Exception(FormatText(MSG_DIV_BY_ZERO).arg(from->m_name).arg(to->m_name), FUNC_ID);
					fact = 1 / to->m_factor; op = Unit::OP_MULTIPLY; return;
				// Reached by two different units of one base that both carry OP_NONE, as happens
				// when a table line uses an unknown operation character; their values are taken as
				// equal.
				default :					fact = 1; op = Unit::OP_NONE; return;
			}
	}
}


/*! Applies a linear relation (OP_ADD or OP_MULTIPLY; anything else leaves the value). */
static inline void applyRelation(double fact, unsigned int op, double & val) {
	// OP_SUBTRACT and OP_DIVIDE need no branch because relate_units() has already folded them into
	// the other two.
	if (op == Unit::OP_ADD)
		val += fact;
	else if (op == Unit::OP_MULTIPLY)
		val *= fact;
}


void UnitList::convert(const UnitData * from, const UnitData * to, double & val) const {
	double fact;
	unsigned int op;
	// Runs before val is touched, so units that cannot be related leave the value unchanged.
	relate_units(from, to, fact, op);
	if (op == Unit::OP_SPECIAL)
		convert_special(from, to, val);
	else
		applyRelation(fact, op, val);
}


void UnitList::convert_special(const UnitData * from, const UnitData * to, double & val) const {
	const char * const FUNC_ID = "[UnitList::convert_special]";
	double fact;
	unsigned int op;

	// 1. into the base unit of `from`
	const UnitData * base = retrieve(from->m_baseUnit);
	// All work is done on this copy; val is written in the last statement, which keeps it intact
	// if a check or f_pow10() throws.
	double a = val;
	switch (from->m_special) {
		// Example: 2 sqrt(h) gives 2*2*3600 = 14400 s.
		case UnitData::SPECIAL_SQRT_S :		a = val*val; break;
		case UnitData::SPECIAL_SQRT_H :		a = val*val*SECONDS_PER_HOUR; break;
		case UnitData::SPECIAL_LOG_KG_M3 :	a = f_pow10(val); break;
		// Example: 3 in log(g/m3) means 1000 g/m3, which is 1 kg/m3 in the base unit.
		case UnitData::SPECIAL_LOG_G_M3 :	a = f_pow10(val)/1e3; break;
		case UnitData::SPECIAL_LOG_MG_M3 :	a = f_pow10(val)/1e6; break;
		case UnitData::SPECIAL_LOG_UG_M3 :	a = f_pow10(val)/1e9; break;
		default :
			// The other unit of the pair may be an ordinary one: 4 h on the way to sqrt(s) first
			// becomes 14400 s here and then 120 in step 2.
			if (from->m_operation != Unit::OP_SPECIAL) {
				relate_units(from, base, fact, op);
				applyRelation(fact, op, a);
			}
	}

	// 2. from the base unit into `to`; checks use the base value before scaling
	switch (to->m_special) {
		case UnitData::SPECIAL_SQRT_S :
			if (a < 0) throw Exception(MSG_SQRT_NEGATIVE, FUNC_ID);
			a = std::sqrt(a);
			break;
		case UnitData::SPECIAL_SQRT_H :
			if (a < 0) throw Exception(MSG_SQRT_NEGATIVE, FUNC_ID);
			a = std::sqrt(a/SECONDS_PER_HOUR);
			break;
		case UnitData::SPECIAL_LOG_KG_M3 :
		case UnitData::SPECIAL_LOG_G_M3 :
		case UnitData::SPECIAL_LOG_MG_M3 :
		case UnitData::SPECIAL_LOG_UG_M3 : {
			// Zero is refused here although the square roots accept it, as its logarithm is not
			// finite.
			if (a <= 0) throw Exception(MSG_LOG_NOT_POSITIVE, FUNC_ID);
			static const double LOG_SCALE[] = { 1, 1e3, 1e6, 1e9 };
			// The index is the distance from SPECIAL_LOG_KG_M3, so the four logarithmic
			// enumerators must stay consecutive and in the order of LOG_SCALE. Example: 0.001
			// kg/m3 into log(mg/m3) uses index 2, giving log10(0.001*1e6) = 3.
			a = std::log10(a*LOG_SCALE[to->m_special - UnitData::SPECIAL_LOG_KG_M3]);
		} break;
		default :
			if (to->m_operation != Unit::OP_SPECIAL) {
				relate_units(base, to, fact, op);
				applyRelation(fact, op, a);
			}
	}
	val = a;
}


/*! True when text ends with suffix and is longer than it. */
static bool endsWith(const std::string & text, const char * suffix) {
	const std::size_t n = std::char_traits<char>::length(suffix);
	// Requiring a longer text means that cutting the suffix off never leaves an empty unit name.
	return text.size() > n && text.compare(text.size() - n, n, suffix) == 0;
}


Unit UnitList::integralQuantity(const Unit & u, bool spaceIntegral, bool timeIntegral) {
	// Here u keeps its own unit; every other path returns a unit derived from the base unit, so
	// g/m3h integrated over time gives kg/m3.
	if (!spaceIntegral && !timeIntegral)
		return u;
	// The reference stays valid after the temporary Unit is gone because the string belongs to the
	// unit list.
	const std::string & n = Unit(u.baseUnitIndex()).name();
	std::string result;
	bool found = true;
	if (spaceIntegral && !timeIntegral) {
		// Four characters are cut and "/s" is put back: "J/m3s" becomes "J/s". Units without a
		// time part are handled further down by removing the area or volume alone.
		if (endsWith(n, "/m3s") || endsWith(n, "/m2s"))
			result = n.substr(0, n.size() - 4) + "/s";
		else if (endsWith(n, "/ms"))
			result = n.substr(0, n.size() - 3) + "/s";
		else if (endsWith(n, "/m3") || endsWith(n, "/m2"))
			result = n.substr(0, n.size() - 3);
		else if (n == "m")
			result = n;
		else
			found = false;
	}
	else if (spaceIntegral && timeIntegral) {
		// Both divisors go at once, so "kg/m2s" becomes "kg". A base unit without a time part has
		// no result here.
		if (endsWith(n, "/m3s") || endsWith(n, "/m2s"))
			result = n.substr(0, n.size() - 4);
		else if (endsWith(n, "/ms"))
			result = n.substr(0, n.size() - 3);
		else
			found = false;
	}
	else {
		// Only the trailing "s" is removed so that the space part stays: "kg/m2s" becomes "kg/m2"
		// and "kg/ms" becomes "kg/m". In the next branch the slash goes too, as in "J/s" to "J".
		if (endsWith(n, "/m2s") || endsWith(n, "/m3s") || endsWith(n, "/ms"))
			result = n.substr(0, n.size() - 1);
		else if (endsWith(n, "/s"))
			result = n.substr(0, n.size() - 2);
		else if (n == "---" || n == "-")	// a dimensionless flag integrates to the time it held
			result = "s";
		else
			found = false;
	}
	if (!found)
		throw Exception(FormatText(MSG_NO_INTEGRAL_UNIT).arg(n), "[UnitList::integralQuantity]");
	// The composed name must exist in the list. "W/m2s" integrated in space gives "W/s", which the
	// default table lacks, so the constructor throws its "not found" error and not the message
	// above.
	return Unit(result);
}


bool UnitList::convertibleUnits(std::vector<Unit> & units, const Unit & u, bool excludeUnit) {
	// u must not refer to an element of units, because the vector is emptied before u is read.
	units.clear();
	const UnitList & list = instance();
	const unsigned int baseId = list.retrieve(u.id())->m_baseUnit;
	for (const UnitData * d : list) {
		// Special units count as convertible too, so "s" also yields sqrt(s) and sqrt(h).
		// "undefined" is alone on its table line; with excludeUnit it gives an empty result and
		// false.
		if (d->m_baseUnit != baseId || (excludeUnit && d->m_id == u.id()))
			continue;
		units.push_back(Unit(d->m_id));
	}
	return !units.empty();
}

} // namespace KOR
