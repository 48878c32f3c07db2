/*	The export macro of the charting library.
	The library is built with hidden symbols; the classes and functions that programs and
	other libraries use carry PLV_EXPORT, so that each exists once in the process.
*/
#ifndef Plv_ExportH
#define Plv_ExportH

#define PLV_EXPORT __attribute__((visibility("default")))

#endif // Plv_ExportH
