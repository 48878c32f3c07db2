/*	Finding the internal faces at which an air material touches another material: the faces,
	their groups of connected equal faces and the rectangles that cover each group.
*/
#ifndef VlrAirMaterialBoundaryAnalysisH
#define VlrAirMaterialBoundaryAnalysisH

#include <set>
#include <string>
#include <vector>

#include <VALLORN_Assignment.h>

namespace VALLORN {
	class Project;
}
class VlrProjectHandler;

/*! One internal face between an air cell and a cell of another material. */
struct AirMaterialBoundary {
	VALLORN::Assignment::location_t	location = VALLORN::Assignment::AL_Left;	///< Left, Bottom or Back
	unsigned int					x = 0, y = 0, z = 0;	///< the cell on the upper side of the face
	std::string						airMaterial;
	std::string						adjacentMaterial;
	std::vector<std::string>		contactConditions;		///< each name once, in assignment order
};

/*! One rectangle of a group (inclusive indices). */
struct AirMaterialBoundaryRange {
	VALLORN::Assignment::location_t	location = VALLORN::Assignment::AL_Left;
	unsigned int					x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
	std::vector<unsigned int>		boundaries;
};

/*! Connected faces of equal kind. */
struct AirMaterialBoundaryGroup {
	VALLORN::Assignment::location_t		location = VALLORN::Assignment::AL_Left;
	std::string							airMaterial;
	std::string							adjacentMaterial;
	std::vector<std::string>			contactConditions;	///< sorted
	std::vector<unsigned int>			boundaries;			///< in the order they were taken
	std::vector<AirMaterialBoundaryRange>	ranges;
};

struct AirMaterialBoundaryAnalysisResult {
	std::set<std::string>					airMaterials;
	std::vector<std::string>				checkedMaterials;
	std::vector<AirMaterialBoundary>		boundaries;
	std::vector<AirMaterialBoundaryGroup>	groups;
	std::vector<std::string>				warnings;
};

/*! The whole analysis: reads the used material files for their "AIR" flag, then finds,
	groups and condenses the faces. Lets the assignment grid's KOR::Exception through.
*/
AirMaterialBoundaryAnalysisResult analyzeAirMaterialBoundaries(const VALLORN::Project & project, VlrProjectHandler & handler);

/*! The second and third step alone, with the air materials given (result.airMaterials);
	appends to result's boundaries, groups and warnings.
*/
void findAirMaterialBoundaries(const VALLORN::Project & project, AirMaterialBoundaryAnalysisResult & result);

/*! Groups the boundaries into connected faces of equal kind and condenses each group. */
std::vector<AirMaterialBoundaryGroup> groupAirMaterialBoundaries(const std::vector<AirMaterialBoundary> & boundaries);

#endif // VlrAirMaterialBoundaryAnalysisH
