/*	Geometry of a simulation's results and its geometry file.

	MORVA::GeoFile holds the materials table, the grid (cell widths per direction
	with the derived cell centres and grid lines), the element geometry table (one
	row per computational element) and the side geometry table (one row per element
	side). It writes and reads the geometry file in ASCII form (".g6a", magic "V6GA")
	and binary form (".g6b", magic "V6GB"), and computes the hash under which every
	result file refers to its geometry. Result files of the former generation
	embed such tables; their reader uses the same table readers.
*/
#ifndef MORVA_GeoFileH
#define MORVA_GeoFileH

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "KOR_Color.h"
#include "KOR_Path.h"

#include "MORVA_ConstructionLines2D.h"

namespace KOR {
class ProgressNotifier;
}

namespace MORVA {

/*! Geometry tables of one simulation and their file forms. */
class GeoFile {
public:
	/*! One row of the materials table. */
	struct Material {
		/*! Material identifier. */
		std::uint32_t	ID = 0;
		/*! Display colour. */
		KOR::Color		color;
		/*! Material name. */
		std::string		name;
	};

	/*! One row of the element geometry table; the in-memory layout is the 48-byte
		record of binary files (little-endian).
	*/
	struct Element {
		std::uint32_t	n = 0;			///< Element number.
		std::uint32_t	padding = 0;	///< Zero bytes of the file record.
		double			x = 0;			///< x position of the centre in m.
		double			y = 0;			///< y position of the centre in m.
		double			z = 0;			///< z position of the centre in m.
		std::uint32_t	i = 0;			///< Column index.
		std::uint32_t	j = 0;			///< Row index.
		std::uint32_t	k = 0;			///< Layer index.
		std::uint32_t	matnr = 0;		///< Position of the material in the materials table.
	};

	/*! One row of the side geometry table (same 48-byte record). */
	struct Side {
		std::uint32_t	n = 0;				///< Side number.
		std::uint32_t	padding = 0;		///< Zero bytes of the file record.
		double			x = 0;				///< x position in m.
		double			y = 0;				///< y position in m.
		double			z = 0;				///< z position in m.
		std::uint32_t	i = 0;				///< Column index.
		std::uint32_t	j = 0;				///< Row index.
		std::uint32_t	k = 0;				///< Layer index.
		std::uint32_t	orientation = 0;	///< Orientation code 0, 1 or 2.
	};

	/*! Geometry types derived from the widths (updateGeometryType()). */
	enum GeometryType {
		GT_1D				= 0,
		GT_2D				= 1,
		GT_2D_ROTATIONAL	= 2,	///< Rotation-symmetric: a single z width of 0.
		GT_3D				= 3
	};

	/*! Empty tables, construction lines with units "m", binary flag false. */
	GeoFile();

	/*! Empties file name, materials table, grid and both geometry tables and the
		construction lines; geometry type 0, major file version 0. The binary flag stays.
	*/
	void clear();

	/*! Sets the extension by the binary flag: an extension "g6a" or "g6b" is removed,
		then ".g6b" (binary) or ".g6a" is appended.
		Throws "Missing or invalid filename." ("[GeoFile::adjustFileName]").
	*/
	void adjustFileName();

	/*! Writes the whole file (16-byte header with version 7.0 and the tables in the form
		of the binary flag). The file name must carry the extension of the binary flag.
		\param notifier Optional progress receiver (fractions 0 to 1).
		Throws KOR::Exception ("[GeoFile::write]").
	*/
	void write(KOR::ProgressNotifier * notifier = nullptr) const;

	/*! Reads a geometry file of version 6 or 7 in either form, chosen by its header,
		and derives the construction lines. Every read starts from an emptied object.
		\param fname The file.
		\param notifier Optional progress receiver for the text form.
		Throws KOR::Exception ("[GeoFile::read]"), "Error reading geometry file '%1'."
		outermost except for a file that cannot be opened.
	*/
	void read(const KOR::Path & fname, KOR::ProgressNotifier * notifier = nullptr);

	/*! Writes the ASCII tables onto an open text stream.
		Throws ("[GeoFile::writeGeometryData]") "Missing data in materials table.",
		"Missing x-grid discretization data." (y, z), "Missing element geometry data.",
		"Error writing geometry data to file."; without sides only a warning is sent.
	*/
	void writeGeometryData(std::ostream & out, KOR::ProgressNotifier * notifier) const;

	/*! Writes the binary tables onto an open binary stream.
		Throws ("[GeoFile::writeBinaryGeometryData]") the messages of writeGeometryData()
		and "Missing side geometry data." (the binary form requires sides).
	*/
	void writeBinaryGeometryData(std::ostream & out) const;

	/*! Fills the tables from the lines of an ASCII geometry section (lines without
		their line ends; the file's header line may be included and is ignored).
		The major file version must be set before: it selects the colour form and the
		row reversal.
		Throws KOR::Exception "Error on parse geometry data." ("[GeoFile::parseGeometryData]").
	*/
	void parseGeometryData(const std::vector<std::string> & lines);

	/*! Fills the tables from a binary stream positioned at the start of the tables.
		The major file version must be set before (version 5 and lower: 40-byte records).
		Throws KOR::Exception "Error on read binary geometry data."
		("[GeoFile::readBinaryGeometryData]"), also for truncated data.
	*/
	void readBinaryGeometryData(std::istream & in);

	/*! 32-bit SuperFastHash of the tables as written in the form of the binary flag
		(without the file header).
		Throws "Error writing geometry data." ("[GeoFile::hashCode]").
	*/
	std::uint32_t hashCode() const;

	/*! For major file versions 6 and lower: turns every element's row index j into
		(number of y widths - 1 - j) and reverses the y widths, centres and grid lines.
		Throws ("[GeoFile::reverseYDirection]") for a row index outside the grid.
	*/
	void reverseYDirection();

	/*! Sets the geometry type from the widths: 3 for two or more z widths, 2 for a single
		z width of 0, else 1 with at least two x and two y widths, else 0.
	*/
	void updateGeometryType();

	/*! Materials table. */
	std::vector<Material>		m_materials;
	/*! Cell widths in m of the columns, rows and layers. */
	std::vector<double>			m_xWidths;
	std::vector<double>			m_yWidths;
	std::vector<double>			m_zWidths;
	/*! Cell-centre coordinates, one per width. */
	std::vector<double>			m_xCenters;
	std::vector<double>			m_yCenters;
	std::vector<double>			m_zCenters;
	/*! Face coordinates, one more than widths. */
	std::vector<double>			m_xGridLines;
	std::vector<double>			m_yGridLines;
	std::vector<double>			m_zGridLines;
	/*! Geometry type, see GeometryType. */
	int							m_geometryType;
	/*! Element geometry table. */
	std::vector<Element>		m_elements;
	/*! Side geometry table. */
	std::vector<Side>			m_sides;
	/*! Outline of the construction, derived from the element table by the readers. */
	ConstructionLines2D			m_constructionLines;
	/*! Binary (".g6b") or ASCII (".g6a") form. */
	bool						m_isBinary;
	/*! Path of the geometry file. */
	KOR::Path					m_filename;
	/*! Major version of the file read (0 for none); steers colour decoding, record form
		and the y reversal.
	*/
	unsigned int				m_majorFileVersion;
};

} // namespace MORVA

#endif // MORVA_GeoFileH
