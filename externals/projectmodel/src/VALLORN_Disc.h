/*	The Discretization section of a project: the construction grid.

	The grid is rectilinear: x steps (columns), y steps (rows) and z steps (slices),
	each a width in m. A single z step of width exactly 0 marks a rotation-symmetric
	construction, a single z step of another width a plane (2D) one, and several z steps
	a three-dimensional one. The rotation parameter ThetaZ is only stored here.
*/
#ifndef VALLORN_DiscH
#define VALLORN_DiscH

#include "KOR_Parameter.h"
#include "KOR_UnitVector.h"

#include "VALLORN_Range.h"

class TiXmlElement;

namespace VALLORN {

/*! The construction grid's step widths (see file comment). Plain value type. */
class Disc {
public:
	/*! Geometry types, keyword category "Disc::geometry_t". */
	enum geometry_t {
		G_2D,		///< Plane construction (one z step of non-zero width).
		G_RSym,		///< Rotation-symmetric construction (one z step of width 0).
		G_3D,		///< Three-dimensional construction (other z step counts).
		NUM_G
	};

	/*! x steps: unit "m", no values; y and z steps: unit "m", one value 1;
		ThetaZ: name "ThetaZ", value 0, unit "Deg".
	*/
	Disc();

	/*! Reads the "Discretization" element: children "XSteps", "YSteps", "ZSteps" (values as text,
		optional "unit" attribute; held in m) and "KOR:Parameter" named "ThetaZ". Other parameter
		names and other elements only give warnings.
		Throws KOR::Exception ("[Disc::readXML]"): child errors wrapped in "Invalid format of xml
		element '%1' in section 'Discretization'", and the x-steps message when no x steps were read.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the comment "Discretization data (grid and sketches)", the "Discretization"
		element and the separator comment, unless the grid equals the default one: "XSteps" when
		there are x steps, "YSteps" and "ZSteps" unless they are the single width 1, each with
		the attribute "unit" and the widths written exactly, and "ThetaZ" when not 0.
	*/
	void writeXML(TiXmlElement * root) const;

	/*! Checks that every step vector holds values and that the widths are positive (a single z
		width of exactly 0 passes). Throws KOR::Exception ("[Disc::checkParameters]") on top of
		"Disc has invalid parameters.".
	*/
	void checkParameters() const;

	/*! The range (0, 0, 0, nx - 1, ny - 1, nz - 1) covering the whole grid.
		Throws KOR::Exception ("[Disc::fullRange]") when a step vector is empty.
	*/
	Range fullRange() const;

	/*! G_RSym for exactly one z step of width 0, G_2D for exactly one z step of another width,
		G_3D otherwise (also without z steps).
	*/
	geometry_t geometryType() const;

	/*! Widths of the columns, in m. */
	KOR::UnitVector		m_xSteps;
	/*! Widths of the rows, in m. */
	KOR::UnitVector		m_ySteps;
	/*! Widths of the slices, in m. */
	KOR::UnitVector		m_zSteps;
	/*! Rotation of the construction about the z axis. */
	KOR::Parameter		m_thetaZ;
};

/*! The section class under its longer name. */
typedef Disc Discretization;

} // namespace VALLORN

#endif // VALLORN_DiscH
