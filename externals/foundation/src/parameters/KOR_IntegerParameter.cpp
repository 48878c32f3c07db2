/*	Named integer value: everything is inline in the header; this file keeps the
	header compiled on its own.
*/
#include "KOR_IntegerParameter.h"
