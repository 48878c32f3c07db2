/*	Stored form of the measurement chains: the element descriptions kept in the sketch
	options (TinyXML, "MeasurementChainInfo") and the measurement-chain files that the
	sketch widget exports and imports (Qt XML stream, root "VallornProject").

	A stored element names a material area by its cell range, or an edge by its range and
	direction; it is resolved against the data collection when a sketch is built.
*/
#ifndef V2D_MeasurementChainInfoH
#define V2D_MeasurementChainInfoH

#include <vector>

#include <QString>

class TiXmlElement;
class TiXmlNode;

/*! One element of a stored chain. */
struct MeasurementChainElementInfo {
	/*! Reads the children "IsMaterial", "xStart", "xEnd", "yStart", "yEnd", "EdgeDirection" and
		"EdgeType" (any order, unknown ones ignored). Throws KOR::Exception on a number that
		cannot be read, naming the element.
	*/
	void readXML(const TiXmlElement * element);
	/*! Appends the comment and the "MeasurementChainElementInfo" element. */
	void writeXML(TiXmlNode * parent) const;

	bool operator==(const MeasurementChainElementInfo & other) const;
	bool operator!=(const MeasurementChainElementInfo & other) const { return !operator==(other); }

	bool	m_isMaterial = true;
	int		m_xStart = 0;
	int		m_yStart = 0;
	int		m_xEnd = 0;
	int		m_yEnd = 0;
	int		m_edgeDirection = 2;
	int		m_edgeType = 4;
};

/*! One stored chain: its elements and orientation (1 horizontal, 2 vertical). */
struct MeasurementChainInfo {
	/*! Clears the elements, then reads "Orientation" and the "MeasurementChainElementInfo"
		children. Throws KOR::Exception naming the element that could not be read.
	*/
	void readXML(const TiXmlElement * element);
	/*! Appends the comment and the "MeasurementChainInfo" element. */
	void writeXML(TiXmlNode * parent) const;

	bool operator==(const MeasurementChainInfo & other) const {
		return m_orientation == other.m_orientation && m_elements == other.m_elements;
	}
	bool operator!=(const MeasurementChainInfo & other) const { return !operator==(other); }

	std::vector<MeasurementChainElementInfo>	m_elements;
	int											m_orientation = 1;
};

namespace V2D {

/*! Namespace URI of the chain files' root element (that of the project files). */
extern const char * const CHAIN_FILE_NAMESPACE;

/*! Reads a measurement-chain file.
	Throws std::runtime_error: "file not found: <path>", "cannot open file:  <path>", and
	"Invalid measurement chain file, line N: ..." for a chain without orientation, a range
	of fewer than four numbers, an unknown edge word ("Interface without direction!") or an
	assignment outside a chain; nothing is returned then.
	A file that ends in an XML error (cut off, damaged) gives the chains read before it;
	damageMessage (when given) then receives "The file is damaged after line N; M chains
	were read.", otherwise it is emptied.
*/
std::vector<MeasurementChainInfo> readMeasurementChainFile(const QString & path, QString * damageMessage = nullptr);

/*! The chains as the text of a measurement-chain file (with XML declaration). */
QString writeMeasurementChainFile(const std::vector<MeasurementChainInfo> & chains);

} // namespace V2D

#endif // V2D_MeasurementChainInfoH
