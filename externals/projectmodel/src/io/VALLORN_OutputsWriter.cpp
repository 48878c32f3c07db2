/*	Writing the last three sections of a project file: Outputs, Assignments and Assessments. */
#include "VALLORN_Assessment.h"
#include "VALLORN_Assignments.h"
#include "VALLORN_Outputs.h"

#include <tinyxml.h>

#include "KOR_StringUtils.h"
#include "KOR_XMLHelpers.h"

#include "VALLORN_KeywordList.h"
#include "VALLORN_WriteElements.h"

namespace VALLORN {

namespace {

const char * const COMMENT_OUTPUTS		= "Contains definitions of output files and schedules for outputs.";
const char * const COMMENT_GENERAL		= "General parameters";
const char * const COMMENT_GRIDS		= "List of all Output schedules";
const char * const COMMENT_FILES		= "List of all Output files";
const char * const COMMENT_ASSIGNMENTS	= "List of all assignments of materials and conditions";

/*! The names of the definitions in list order. */
template <typename T>
std::vector<std::string> names(const std::vector<T> & list) {
	std::vector<std::string> n;
	for (const T & d : list)
		n.push_back(d.m_name);
	return n;
}

/*! The text form of a rotation matrix that RotationMatrix::read() takes: "[a,b,c;d,e,f;g,h,i]",
	the values exact.
*/
std::string rotationMatrixText(const RotationMatrix & m) {
	std::string text = "[";
	// Separators go in front of every row and column except the first, so a 3 by 3 matrix gets two
	// semicolons and six commas, with none at the end.
	for (unsigned int r = 0; r < m.m_rows; ++r) {
		if (r > 0)
			text += ";";
		for (unsigned int c = 0; c < m.m_cols; ++c) {
			if (c > 0)
				text += ",";
			text += KOR::val2stringExact(m.value(r, c));
		}
	}
	return text + "]";
}

} // namespace


// Files and grids are compared by their names alone, and in list order: grids "a", "b" differ from
// "b", "a", while two grids of the same name count as equal whatever their intervals are.
bool Outputs::operator==(const Outputs & other) const {
	if (names(files) != names(other.files) || names(grids) != names(other.grids))
		return false;
	if (binaryFormat != other.binaryFormat || timeUnit != other.timeUnit)
		return false;
	for (int i = 0; i < NUM_P; ++i)
		if (para[i] != other.para[i])
			return false;
	for (int i = 0; i < NUM_IP; ++i)
		if (intPara[i] != other.intPara[i])
			return false;
	return true;
}


void Outputs::writeXML(TiXmlElement * root, bool writeCompleteForm) const {
	// A default-constructed object serves twice: when nothing differs from it the whole section is
	// left out, even in complete form, and further down its arrays are the reference values handed
	// to the parameter writers.
	const Outputs defaults;
	if (*this == defaults)
		return;
	TiXmlElement * e = beginSectionXML(root, COMMENT_OUTPUTS, "Outputs");
	KOR::appendComment(e, COMMENT_GENERAL);
	writeParametersXML(e, para, defaults.para, NUM_P, writeCompleteForm);
	writeIntParametersXML(e, intPara, defaults.intPara, NUM_IP, writeCompleteForm);
	// The time unit is written whenever the section is, without a comparison with its default.
	KOR::appendSingleAttributeElement(e, "KOR:Unit", "name", "TimeUnit", timeUnit.name());
	// An empty flag name means the flag was never given. It is then written only in complete form,
	// as "false"; a flag that was given is written in either form, even when its state is false.
	if (!binaryFormat.m_name.empty())
		KOR::appendSingleAttributeElement(e, "KOR:Flag", "name", "BinaryFormat", binaryFormat.m_state ? "true" : "false");
	else if (writeCompleteForm)
		KOR::appendSingleAttributeElement(e, "KOR:Flag", "name", "BinaryFormat", "false");
	KOR::appendComment(e, COMMENT_GRIDS);
	// The OutputGrids element is added even when there are no grids, and likewise OutputFiles
	// below.
	TiXmlElement * g = KOR::appendSingleAttributeElement(e, "OutputGrids", nullptr, std::string(), std::string());
	for (const OutputGrid & grid : grids)
		grid.writeXML(g);
	KOR::appendComment(e, COMMENT_FILES);
	TiXmlElement * f = KOR::appendSingleAttributeElement(e, "OutputFiles", nullptr, std::string(), std::string());
	for (const OutputFile & file : files)
		file.writeXML(f);
	KOR::appendSeparatorComment(root);
}


void OutputGrid::writeXML(TiXmlElement * parent) const {
	// Only a grid lacking both name and intervals is skipped; one with just a name still gets its
	// element.
	if (m_name.empty() && m_intervals.empty())
		return;
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "OutputGrid", "name", m_name, std::string());
	for (const Interval & iv : m_intervals)
		iv.writeXML(e);
}


void OutputFile::writeXML(TiXmlElement * parent) const {
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "OutputFile", "name", m_name, std::string());
	// Without a unit the attribute name is passed as null, as for the other elements here that
	// carry no attribute.
	KOR::appendSingleAttributeElement(e, "Quantity", m_unit.empty() ? nullptr : "unit", m_unit, m_quantity);
	// The end value NUM_OTT stands for a type that is not set, so no keyword is looked up for it;
	// NUM_OST plays the same part for the space type.
	if (m_timeType != NUM_OTT)
		writeKeywordElementXML(e, "TimeType", "OutputFile::time_type_t", m_timeType);
	if (m_spaceType != NUM_OST)
		writeKeywordElementXML(e, "SpaceType", "OutputFile::space_type_t", m_spaceType);
	// The file refers to its grid by name only, and nothing here compares that name with the list
	// of grids.
	if (!m_gridName.empty())
		KOR::appendSingleAttributeElement(e, "OutputGrid", nullptr, std::string(), m_gridName);
}


void Assignments::writeXML(TiXmlElement * root, bool writeCompleteForm) const {
	// Complete form does not force an empty section either.
	if (m_assignments.empty())
		return;
	TiXmlElement * e = beginSectionXML(root, COMMENT_ASSIGNMENTS, "Assignments");
	for (const Assignment & a : m_assignments)
		a.writeXML(e, writeCompleteForm);
	KOR::appendSeparatorComment(root);
}


void Assignment::writeXML(TiXmlElement * parent, bool writeCompleteForm) const {
	KOR::appendComment(parent, std::string());
	// Type and location are written as keywords, and KeywordList::Keyword() throws for a value
	// outside its category.
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "Assignment", "type",
														 KeywordList::Keyword("Assignment::type_t", m_type), std::string());
	e->SetAttribute("location", KeywordList::Keyword("Assignment::location_t", m_location));
	KOR::appendSingleAttributeElement(e, "Reference", nullptr, std::string(), m_reference);
	if (!m_name.empty())
		KOR::appendSingleAttributeElement(e, "AssignmentName", nullptr, std::string(), m_name);
	// Mapping and rotation matrices are written for material assignments only. AI_UUU is the
	// mapping that may go unwritten, so it appears only in complete form.
	if (m_type == AT_Material) {
		if (writeCompleteForm || m_anisotropyInitType != AI_UUU)
			writeKeywordElementXML(e, "Mapping", "Assignment::AnisotropyInitType", m_anisotropyInitType);
		// Matrices held under another mapping are not written. Each map entry becomes one child
		// element, with its key as elementID.
		if (m_anisotropyInitType == AI_UserMatrix && !m_rotationMatrices.empty()) {
			TiXmlElement * r = KOR::appendSingleAttributeElement(e, "DirectionRotationMatrix", nullptr, std::string(), std::string());
			for (const auto & m : m_rotationMatrices)
				KOR::appendSingleAttributeElement(r, "RotationMatrixInstance", "elementID", KOR::val2string(m.first),
												  rotationMatrixText(m.second));
		}
	}
	// An assignment carries either a point or a range, chosen by the location alone.
	if (m_location == AL_Coordinate)
		KOR::appendPoint3DElement(e, 0, std::string(), m_x, m_y, m_z);
	else
		m_range.writeXML(e);
}


void Assessment::writeXML(TiXmlElement * root, bool /*writeCompleteForm*/) const {
	if (m_assessmentTypes.empty())
		return;
	KOR::appendComment(root, std::string());
	TiXmlElement * e = KOR::appendSingleAttributeElement(root, "Assessments", nullptr, std::string(), std::string());
	std::string text;
	// The keywords are joined into one text in container order, with a comma before each but the
	// first: two types K and L give "K,L".
	for (AssessmentType t : m_assessmentTypes) {
		if (!text.empty())
			text += ",";
		text += KeywordList::Keyword("Assessment::AssessmentType", t);
	}
	KOR::appendSingleAttributeElement(e, "AssessmentTypes", nullptr, std::string(), text);
}

} // namespace VALLORN
