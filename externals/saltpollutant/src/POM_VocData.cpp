/*	Records of the VOC database and their readers. */
#include "POM_VocData.h"

#include <sstream>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include "SALT_LIB_TextUtils.h"

namespace POM {

namespace {

// Text of a description or formula that the file does not give.
const char * const UNDEFINED_TEXT = "undefined";

/*! Line i of an entry, the empty text when the entry has fewer lines. */
std::string lineOf(const std::vector<std::string> & lines, std::size_t i) {
	return i < lines.size() ? lines[i] : std::string();
}

/*! The first number of a line. */
bool firstNumber(const std::string & line, double & value) {
	std::istringstream in(line);
	double v;
	if (!(in >> v))
		return false;
	value = v;
	return true;
}

/*! A trimmed description or formula, "undefined" giving the empty text. */
std::string optionalText(const std::string & line) {
	std::string t = KOR::trimmedCopy(line);
	if (t == UNDEFINED_TEXT)
		t.clear();
	return t;
}

} // namespace


const char * const VocMatData::AIR_ID = "Air";


bool VocData::read(const std::string & entry, std::string & errmsg) {
	const std::vector<std::string> lines = SALT_LIB::splitLines(entry);
	std::istringstream in1(lineOf(lines, 0));
	std::string keyword, id;
	if (!(in1 >> keyword >> id)) {
		errmsg += "[VocData::read]  Undefined or invalid VOC entry: \n  " + entry + "\n";
		return false;
	}
	name = id;
	description = optionalText(lineOf(lines, 1));
	formula = optionalText(lineOf(lines, 2));
	if (!firstNumber(lineOf(lines, 3), molarMass)) {
		errmsg += "[VocData::read]  Error reading molar mass in VOC entry: \n  " + entry + "\n";
		return false;
	}
	if (!firstNumber(lineOf(lines, 4), liquidDensity)) {
		errmsg += "[VocData::read]  Error reading liquid density in VOC entry: \n  " + entry + "\n";
		return false;
	}
	std::string splineErr;
	if (!rhosatSpline.readValues(lineOf(lines, 5), lineOf(lines, 6), splineErr)) {
		errmsg += splineErr + "\n" + "[VocData::read]  Error reading saturation density rhosat(T) of VOC entry: \n  "
				+ entry + "\n";
		return false;
	}
	if (!dairSpline.readValues(lineOf(lines, 7), lineOf(lines, 8), splineErr)) {
		errmsg += splineErr + "\n" + "[VocData::read]  Error reading diffusion coefficient Dair(T) of VOC entry: \n  "
				+ entry + "\n";
		return false;
	}
	return true;
}


double VocData::Dair(double T) const {
	if (dairSpline.empty())
		throw KOR::Exception("Missing diffusion coefficient spline data!", "[VocData::Dair]");
	return dairSpline.value(T);
}


double VocData::rhosat(double T) const {
	if (rhosatSpline.empty())
		throw KOR::Exception("Missing saturation density spline data!", "[VocData::rhosat]");
	return rhosatSpline.value(T);
}


void VocData::clear() {
	name.clear();
	description.clear();
	formula.clear();
	molarMass = UNSET_VALUE;
	liquidDensity = UNSET_VALUE;
	rhosatSpline.clear();
	dairSpline.clear();
}


bool VocMatData::read(const std::string & entry, std::string & errmsg) {
	const std::vector<std::string> lines = SALT_LIB::splitLines(entry);
	vocName = KOR::trimmedCopy(lineOf(lines, 1));
	materialID = KOR::trimmedCopy(lineOf(lines, 2));
	if (!firstNumber(lineOf(lines, 3), DM)) {
		errmsg += "[VocMatData::read]  Error reading diffusion coefficient DM in VOC-Material-Data entry: \n  "
				+ entry + "\n";
		return false;
	}
	muFactor = 0;
	if (!firstNumber(lineOf(lines, 4), partCoeff)) {
		errmsg += "[VocMatData::read]  Error reading partition coefficient in VOC-Material-Data entry: \n  "
				+ entry + "\n";
		return false;
	}
	return true;
}


void VocMatData::computeMuFactor(const VocData & voc) {
	if (materialID == AIR_ID) {
		// air is the reference of the resistance factor: a record for air read from the
		// file gets the factor of the generated ones instead of the reader's 0
		isAir = true;
		muFactor = 1.0;
		return;
	}
	muFactor = voc.Dair(VOC_REFERENCE_TEMPERATURE) / (partCoeff * DM);
}


void VocMatData::clear() {
	vocName.clear();
	materialID.clear();
	muFactor = UNSET_VALUE;
	DM = UNSET_VALUE;
	partCoeff = UNSET_VALUE;
	isAir = false;
}

} // namespace POM
