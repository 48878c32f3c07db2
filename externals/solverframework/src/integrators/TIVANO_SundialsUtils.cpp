/*	Result-code texts and library versions. */
#include "TIVANO_SundialsUtils.h"

#include <cstdlib>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_version.h>
#include <suitesparse/SuiteSparse_config.h>
#include <suitesparse/klu.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace TIVANO {

// The placeholders are filled in the order of the arg() calls in checkCVodeCall(): call name, flag
// text, time.
static const char * const MSG_CVODE_CALL_FAILED = "CVODE call %1 failed with %2 at t=%3 s.";

/*! Length of the version text buffer of SUNDIALSGetVersion(). */
static const int VERSION_TEXT_LENGTH = 32;


/*! Name (allocated by SUNDIALS, freed here) followed by the number. */
static std::string nameAndCode(char * name, int flag) {
	// Copies the name before the buffer is freed; a null name must not reach the std::string
	// constructor.
	std::string text = (name != nullptr) ? name : "unknown code";
	// The name must come from malloc, so a string literal must not be passed in; freeing null does
	// nothing.
	std::free(name);
	// For example, flag -1 from cvodeFlagText() gives "CV_TOO_MUCH_WORK (-1)".
	return text + " (" + std::to_string(flag) + ")";
}


std::string cvodeFlagText(int flag) {
	return nameAndCode(CVodeGetReturnFlagName(flag), flag);
}


// Needs its own lookup because the linear solver interface reuses CVODE's numbers: -1 is
// CVLS_MEM_NULL here, but CV_TOO_MUCH_WORK in cvodeFlagText().
std::string cvodeLinFlagText(int flag) {
	return nameAndCode(CVodeGetLinReturnFlagName(flag), flag);
}


std::string linearSolverCodeName(int code) {
	switch (code) {
		case SUNLS_SUCCESS				: return "SUNLS_SUCCESS";
		case SUNLS_MEM_NULL				: return "SUNLS_MEM_NULL";
		case SUNLS_ILL_INPUT			: return "SUNLS_ILL_INPUT";
		case SUNLS_MEM_FAIL				: return "SUNLS_MEM_FAIL";
		case SUNLS_ATIMES_NULL			: return "SUNLS_ATIMES_NULL";
		case SUNLS_ATIMES_FAIL_UNREC	: return "SUNLS_ATIMES_FAIL_UNREC";
		case SUNLS_PSET_FAIL_UNREC		: return "SUNLS_PSET_FAIL_UNREC";
		case SUNLS_PSOLVE_NULL			: return "SUNLS_PSOLVE_NULL";
		case SUNLS_PSOLVE_FAIL_UNREC	: return "SUNLS_PSOLVE_FAIL_UNREC";
		case SUNLS_PACKAGE_FAIL_UNREC	: return "SUNLS_PACKAGE_FAIL_UNREC";
		case SUNLS_GS_FAIL				: return "SUNLS_GS_FAIL";
		case SUNLS_QRSOL_FAIL			: return "SUNLS_QRSOL_FAIL";
		case SUNLS_VECTOROP_ERR			: return "SUNLS_VECTOROP_ERR";
		// From here on the codes are positive, which marks recoverable failures; the failure codes
		// above are negative.
		case SUNLS_RES_REDUCED			: return "SUNLS_RES_REDUCED";
		case SUNLS_CONV_FAIL			: return "SUNLS_CONV_FAIL";
		case SUNLS_ATIMES_FAIL_REC		: return "SUNLS_ATIMES_FAIL_REC";
		case SUNLS_PSET_FAIL_REC		: return "SUNLS_PSET_FAIL_REC";
		case SUNLS_PSOLVE_FAIL_REC		: return "SUNLS_PSOLVE_FAIL_REC";
		case SUNLS_PACKAGE_FAIL_REC		: return "SUNLS_PACKAGE_FAIL_REC";
		case SUNLS_QRFACT_FAIL			: return "SUNLS_QRFACT_FAIL";
		case SUNLS_LUFACT_FAIL			: return "SUNLS_LUFACT_FAIL";
		// Keeps the number of an unlisted code, so 4711 becomes "code 4711"; kluStatusName() drops
		// it.
		default							: return "code " + std::to_string(code);
	}
}


std::string kluStatusName(int status) {
	switch (status) {
		case KLU_OK				: return "KLU_OK";
		case KLU_SINGULAR		: return "KLU_SINGULAR";
		case KLU_OUT_OF_MEMORY	: return "KLU_OUT_OF_MEMORY";
		case KLU_INVALID		: return "KLU_INVALID";
		case KLU_TOO_LARGE		: return "KLU_TOO_LARGE";
		default					: return "unknown KLU status";
	}
}


void checkCVodeCall(int flag, const char * call, double t, const char * funcId) {
	// Positive flags throw as well, including CV_TSTOP_RETURN, which CVode() returns on reaching
	// the stop time, so this check suits calls whose only good result is CV_SUCCESS.
	if (flag != CV_SUCCESS)
		throw KOR::Exception(KOR::FormatText(MSG_CVODE_CALL_FAILED).arg(call).arg(cvodeFlagText(flag)).arg(t), funcId);
}


std::string sundialsVersion() {
	char text[VERSION_TEXT_LENGTH] = {0};
	// Asks the linked library first; the fallback is the version of the headers compiled against,
	// which can differ.
	if (SUNDIALSGetVersion(text, VERSION_TEXT_LENGTH) != 0)
		return SUNDIALS_VERSION;
	return text;
}


void suiteSparseVersion(int & mainVersion, int & subVersion, int & subsubVersion) {
	int version[3] = {0, 0, 0};
	// Fills all three elements, so the array must hold at least three ints.
	SuiteSparse_version(version);
	mainVersion = version[0];
	subVersion = version[1];
	subsubVersion = version[2];
}

} // namespace TIVANO
