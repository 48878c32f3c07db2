/*	Texts for SUNDIALS and KLU result codes and the versions of the linked
	numerical libraries.

	Every CVODE or KLU result that ends up in a message is named by these
	functions, so that a report says which code came back, not only that
	something failed.
*/
#ifndef TIVANO_SundialsUtilsH
#define TIVANO_SundialsUtilsH

#include <string>

namespace TIVANO {

/*! Name and number of a CVODE result code, e.g. "CV_TOO_MUCH_WORK (-1)". */
std::string cvodeFlagText(int flag);

/*! Name and number of a result code of CVODE's linear solver interface, e.g. "CVLS_ILL_INPUT (-3)". */
std::string cvodeLinFlagText(int flag);

/*! Name of a SUNLinearSolver result code, e.g. "SUNLS_LUFACT_FAIL"; "code N" for an unknown one. */
std::string linearSolverCodeName(int code);

/*! Name of a KLU status, e.g. "KLU_SINGULAR"; "unknown KLU status" otherwise. */
std::string kluStatusName(int status);

/*! Throws KOR::Exception "CVODE call %1 failed with %2 at t=%3 s." when flag is
	not 0 (CV_SUCCESS).
	\param call Name of the CVODE function.
	\param t Time of the call [s].
	\param funcId Function id of the exception.
*/
void checkCVodeCall(int flag, const char * call, double t, const char * funcId);

/*! Version of the linked SUNDIALS library, e.g. "6.4.1" (read from the library at run time). */
std::string sundialsVersion();

/*! Version of the linked SuiteSparse library (read from the library at run time). */
void suiteSparseVersion(int & mainVersion, int & subVersion, int & subsubVersion);

} // namespace TIVANO

#endif // TIVANO_SundialsUtilsH
