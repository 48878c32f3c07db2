/*	What turning a standard interface into a detailed one needs beyond the data model's
	generation: generated conditions whose names the project holds already get free names (with
	every reference following), and climate data files are written into a fresh directory first
	and moved beside the others only when all of them were written.
*/
#ifndef VlrInterfaceConversionH
#define VlrInterfaceConversionH

#include <vector>

#include <QString>

namespace VALLORN {
	class BoundaryCond;
	class ClimateCond;
	class Interface;
	class Conditions;
}

namespace VlrInterfaceConversion {

/*! Gives every generated climate and boundary condition whose name the project's conditions
	(or an earlier generated one) hold already the next free name after the list rule, and
	rewrites the target's boundary-condition references and the generated boundary conditions'
	climate references to the new names.
*/
void makeGeneratedNamesUnique(VALLORN::Interface & target, std::vector<VALLORN::BoundaryCond> & bcs,
							  std::vector<VALLORN::ClimateCond> & ccs, const VALLORN::Conditions & conditions);

/*! Moves the climate data files that the conditions read from fromDir into toDir, each under
	its condition's file name, or, when a file of that name exists there, under the first free
	"<name> [n].ccd"; the conditions then read the moved files. Files of other directories stay.
	\return false (error holds the reason) when a file cannot be moved; the files moved before
		are moved back.
*/
bool moveGeneratedFiles(std::vector<VALLORN::ClimateCond> & ccs, const QString & fromDir, const QString & toDir,
						QString & error);

} // namespace VlrInterfaceConversion

#endif // VlrInterfaceConversionH
