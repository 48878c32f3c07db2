#!/usr/bin/env python3
"""Writes the material files of the validation cases: the benchmarks' closed-form material
functions tabulated as the linear splines of a material file, and reports how far the
tabulation (and the Kirchhoff potential that the solver builds from it) departs from the
closed forms within the range of moisture contents that each case reaches.

Run from anywhere: python3 validation/tabulate.py   (standard library only)
The files it writes are kept in the repository; run it again after changing a table.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

RHO_W = 1000.0          # kg/m3
R_V_ENGINE = 461.89     # J/kgK, the solver's gas constant of water vapour


def fmt(v):
    return "%.10g" % v


def function_lines(keyword, xs, ys):
    """One FUNCTION entry of a material file section."""
    return ("  FUNCTION                 = %s\n" % keyword
            + "      " + " ".join(fmt(x) for x in xs) + "\n"
            + "      " + " ".join(fmt(y) for y in ys) + "\n")


def interp(xs, ys, x):
    """Linear interpolation in an ascending table (clamped at the ends)."""
    if x <= xs[0]:
        return ys[0]
    if x >= xs[-1]:
        return ys[-1]
    lo, hi = 0, len(xs) - 1
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if xs[mid] <= x:
            lo = mid
        else:
            hi = mid
    f = (x - xs[lo]) / (xs[hi] - xs[lo])
    return ys[lo] + f * (ys[hi] - ys[lo])


def lg_pc_grid(step, extra=()):
    """log10(pC) from 0 to 10 in equal steps, with extra exact nodes, ascending."""
    n = int(round(10 / step))
    pts = sorted(set([round(i * step, 9) for i in range(n + 1)] + list(extra)))
    return pts


def storage_table(w_of_pc, lg_grid):
    """Theta_l(pC)_de: moisture content in m3/m3 over log10(pC), ending at (12, 0)."""
    xs = list(lg_grid) + [12.0]
    ys = [w_of_pc(10 ** x) / 1000 for x in lg_grid] + [0.0]
    return xs, ys


def storage_error(w_of_pc, xs, ys, lg_lo, lg_hi, samples=20000):
    """Largest |w(tabulated) - w(exact)| in kg/m3 over the log10(pC) range [lg_lo, lg_hi]."""
    worst = 0.0
    for i in range(samples + 1):
        x = lg_lo + (lg_hi - lg_lo) * i / samples
        worst = max(worst, abs(1000 * interp(xs, ys, x) - w_of_pc(10 ** x)))
    return worst


def log_table_error(f_exact, xs, lg_ys, w_lo, w_hi, samples=20000):
    """Largest relative error of 10^(tabulated log10) against f over w in [w_lo, w_hi] kg/m3."""
    worst = 0.0
    for i in range(samples + 1):
        w = w_lo + (w_hi - w_lo) * i / samples
        tab = 10 ** interp(xs, lg_ys, w / 1000)
        worst = max(worst, abs(tab / f_exact(w) - 1))
    return worst


def kirchhoff_kl(xs_st, ys_st, xs_k, lg_k):
    """The Kirchhoff potential the solver builds from a liquid conductivity function: the
    trapezoidal rule over the liquid pressure on 100 points per decade from -1e10 Pa to -1 Pa;
    a point counts only where the moisture content rises. Returns (theta, psi) lists."""
    def theta(pl):
        return interp(xs_st, ys_st, math.log10(-pl))

    def k(th):
        return 10 ** interp(xs_k, lg_k, th)

    th_list, psi_list = [0.0], [0.0]
    pl0 = -1e10
    th0 = theta(pl0)
    k0 = k(th0)
    for i in range(1, 1001):
        pl = -10 ** (10 - 0.01 * i)
        th = theta(pl)
        kk = k(th)
        psi = psi_list[-1] + (kk + k0) / 2 * (pl - pl0)
        if th > th_list[-1]:
            th_list.append(th)
            psi_list.append(psi)
            pl0, th0, k0 = pl, th, kk
    return th_list, psi_list


def write_material(path, text):
    with open(path, "w") as f:
        f.write(text)
    print("wrote", os.path.relpath(path, os.path.dirname(HERE)))


# ---------------------------------------------------------------------------------------------
# EN 15026

EN_STEP_LG_PC = 0.005     # log10(pC) step of the storage table
EN_STEP_W = 0.25          # kg/m3 step of the conductivity and permeability tables
EN_T_VAPOUR = 303.15      # K at which the vapour permeability is tabulated (see README)
EN_R_V = 461.5            # J/kgK of the benchmark


def en_w(pc):
    return 146.0 / (1 + (8e-8 * pc) ** 1.6) ** 0.375


def en_lg_k(w):
    d = w - 73
    ln_k = (-39.2619 + 0.0704 * d - 1.7420e-4 * d ** 2 - 2.7953e-6 * d ** 3
            - 1.1566e-7 * d ** 4 + 2.5969e-9 * d ** 5)
    return ln_k / math.log(10)


def en_delta_p(w):
    r = 1 - w / 146
    return 1 / (EN_R_V * EN_T_VAPOUR) * 26.1e-6 / 200 * r / (0.503 * r * r + 0.497)


def en15026():
    pc_lo = -RHO_W * EN_R_V * 303.15 * math.log(0.95)     # surface, 30 C, 95 %
    pc_hi = -RHO_W * EN_R_V * 293.15 * math.log(0.50)     # initial state, 20 C, 50 %
    lg = lg_pc_grid(EN_STEP_LG_PC, (math.log10(pc_lo), math.log10(pc_hi)))
    xs_st, ys_st = storage_table(en_w, lg)

    n_w = int(round(146 / EN_STEP_W))
    w_grid = [i * EN_STEP_W for i in range(n_w + 1)]
    th_grid = [w / 1000 for w in w_grid]
    lg_k = [en_lg_k(w) for w in w_grid]
    # the permeability vanishes at saturation; the last point is far outside the reached range
    lg_kv = [math.log10(max(en_delta_p(w), 1e-20)) for w in w_grid]

    e_st = storage_error(en_w, xs_st, ys_st, math.log10(pc_lo), math.log10(pc_hi))
    e_k = log_table_error(lambda w: 10 ** en_lg_k(w), th_grid, lg_k, 42.9, 128.3)
    e_kv = log_table_error(en_delta_p, th_grid, lg_kv, 42.9, 128.3)
    print("EN 15026: storage table %d points (log10 pC step %g): largest error %.2g kg/m3 between 42.9 and 128.3 kg/m3"
          % (len(xs_st), EN_STEP_LG_PC, e_st))
    print("EN 15026: conductivity table %d points (%g kg/m3 step): largest relative error %.2g"
          % (len(w_grid), EN_STEP_W, e_k))
    print("EN 15026: vapour permeability table %d points: largest relative error %.2g" % (len(w_grid), e_kv))
    th_p, psi_p = kirchhoff_kl(xs_st, ys_st, th_grid, lg_k)
    # the potential against the exact integral of K ds over the reached range
    worst = 0.0
    s_ref = pc_hi
    for lgs in [math.log10(pc_lo) + i * (math.log10(pc_hi) - math.log10(pc_lo)) / 400 for i in range(401)]:
        s = 10 ** lgs
        # exact: integral of K(w(s')) ds' from s to s_ref by fine Simpson on log s
        n = 2000
        a, b = math.log(s), math.log(s_ref)
        h = (b - a) / n
        acc = 0.0
        for j in range(n + 1):
            u = a + j * h
            f = 10 ** en_lg_k(en_w(math.exp(u))) * math.exp(u)
            acc += f * (1 if j in (0, n) else (4 if j % 2 else 2))
        exact = acc * h / 3
        tab = interp(th_p, psi_p, en_w(s) / 1000) - interp(th_p, psi_p, en_w(s_ref) / 1000)
        worst = max(worst, abs(tab / exact - 1) if exact > 0 else 0)
    print("EN 15026: Kirchhoff potential differences from the tables: largest relative error %.2g" % worst)

    text = ("V6MARLZ! 006.002\n\n"
            "# EN 15026 benchmark material, generated by validation/tabulate.py from the closed forms:\n"
            "# w(s) = 146/(1+(8e-8 s)^1.6)^0.375 kg/m3, K(w) = exp(polynomial in w-73) s,\n"
            "# delta_p(w) = 26.1e-6/(200 R_v T) (1-w/146)/(0.503(1-w/146)^2+0.497) s at T = 30 C,\n"
            "# lambda = 1.5 + 15.8e-3 w W/mK, rho0 c0 = 1.824e6 J/m3K.\n\n"
            "[IDENTIFICATION]\n"
            "  NAME                     = en:EN 15026 benchmark material\n"
            "  CATEGORY                 = MISC\n"
            "  COMMENTS                 = en:Closed-form benchmark functions tabulated finely (see the case README).\n\n"
            "[STORAGE_BASE_PARAMETERS]\n"
            "  RHO                      = 1824 kg/m3\n"
            "  CE                       = 1000 J/kgK\n"
            "  THETA_POR                = 0.146 m3/m3\n"
            "  THETA_EFF                = 0.146 m3/m3\n\n"
            "[TRANSPORT_BASE_PARAMETERS]\n"
            "  LAMBDA                   = 1.5 W/mK\n"
            "  KG                       = 1e-10 s\n\n"
            "[MOISTURE_STORAGE]\n"
            + function_lines("Theta_l(pC)_de", xs_st, ys_st) + "\n"
            "[MOISTURE_TRANSPORT]\n"
            + function_lines("lgKl(Theta_l)", th_grid, lg_k)
            + function_lines("lgKv(Theta_l)", th_grid, lg_kv) + "\n"
            "[HEAT_TRANSPORT]\n"
            + function_lines("lambda(Theta_l)", [0.0, 0.146], [1.5, 1.5 + 15.8 * 0.146]))
    write_material(os.path.join(HERE, "EN15026", "materials", "EN15026Material_901.m6"), text)


# ---------------------------------------------------------------------------------------------
# HAMSTAD 2

HS_STEP_LG_PC = 0.005
HS_STEP_W = 0.25
HS_T = 293.15
HS_D = 6e-10
HS_C = RHO_W * R_V_ENGINE * HS_T * 0.118     # Pa: -ln(phi)/0.118 = pC/HS_C


def hs_w(pc):
    return 116.0 / (1 + pc / HS_C) ** 0.869


def hs_pc(phi):
    return -RHO_W * R_V_ENGINE * HS_T * math.log(phi)


def hs_k(w):
    """Liquid conductivity in s that gives the diffusivity D: K = D dw/dp_l."""
    return HS_D * 0.869 * 116 / HS_C * (w / 116) ** (1.869 / 0.869)


def hamstad2_storage():
    extra = tuple(math.log10(hs_pc(phi)) for phi in (0.45, 0.65, 0.95))
    return storage_table(hs_w, lg_pc_grid(HS_STEP_LG_PC, extra))


def hamstad2_text(name, comment, transport):
    xs_st, ys_st = hamstad2_storage()
    return ("V6MARLZ! 006.002\n\n"
            "# HAMSTAD benchmark 2 material, generated by validation/tabulate.py from the closed forms:\n"
            "# w(phi) = 116/(1 - ln(phi)/0.118)^0.869 kg/m3 with phi = exp(-pC/(rho_w R_v T)), T = 20 C,\n"
            "# constant moisture diffusivity 6e-10 m2/s " + comment + ". Vapour-tight: the\n"
            "# benchmark has no vapour transport of its own.\n\n"
            "[IDENTIFICATION]\n"
            "  NAME                     = en:" + name + "\n"
            "  CATEGORY                 = MISC\n"
            "  FLAGS                    = VAPOR_TIGHT\n"
            "  COMMENTS                 = en:Closed-form benchmark functions tabulated finely (see the case README).\n\n"
            "[STORAGE_BASE_PARAMETERS]\n"
            "  RHO                      = 1000 kg/m3\n"
            "  CE                       = 1000 J/kgK\n"
            "  THETA_POR                = 0.116 m3/m3\n"
            "  THETA_EFF                = 0.116 m3/m3\n\n"
            "[TRANSPORT_BASE_PARAMETERS]\n"
            "  LAMBDA                   = 1 W/mK\n"
            "  KG                       = 1e-10 s\n\n"
            "[MOISTURE_STORAGE]\n"
            + function_lines("Theta_l(pC)_de", xs_st, ys_st) + "\n"
            "[MOISTURE_TRANSPORT]\n"
            + transport + "\n"
            "[HEAT_TRANSPORT]\n"
            + function_lines("lambda(Theta_l)", [0.0, 0.116], [1.0, 1.0]))


def hamstad2():
    xs_st, ys_st = hamstad2_storage()
    pcs = [hs_pc(phi) for phi in (0.95, 0.45)]
    e_st = storage_error(hs_w, xs_st, ys_st, math.log10(pcs[0]), math.log10(pcs[1]))
    print("HAMSTAD 2: storage table %d points (log10 pC step %g): largest error %.2g kg/m3 between 19.5 and 84.8 kg/m3"
          % (len(xs_st), HS_STEP_LG_PC, e_st))
    for phi, w in ((0.45, 19.5356), (0.65, 30.5059), (0.95, 84.7687)):
        print("HAMSTAD 2: w at %g %% from the table %.4f kg/m3 (benchmark %.4f)"
              % (100 * phi, 1000 * interp(xs_st, ys_st, math.log10(hs_pc(phi))), w))

    # diffusivity variant: constant lgDl; the solver's integral starts with a zero diffusivity at
    # the first point, so the first interval ends far below the reached moisture contents
    lg_d = math.log10(HS_D)
    write_material(os.path.join(HERE, "Hamstad2", "Diffusivity", "materials", "Hamstad2Diffusivity_902.m6"),
                   hamstad2_text("HAMSTAD 2 material, diffusivity", "given as lgDl(Theta_l)",
                                 function_lines("lgDl(Theta_l)", [0.0, 0.001, 0.116], [lg_d, lg_d, lg_d])))

    # conductivity variant: K = D dw/dp_l, tabulated over the moisture content
    n_w = int(round(116 / HS_STEP_W))
    w_grid = [i * HS_STEP_W for i in range(n_w + 1)]
    th_grid = [w / 1000 for w in w_grid]
    lg_k = [math.log10(max(hs_k(w), 1e-30)) for w in w_grid]
    e_k = log_table_error(hs_k, th_grid, lg_k, 19.5, 84.8)
    print("HAMSTAD 2: conductivity table %d points (%g kg/m3 step): largest relative error %.2g"
          % (len(w_grid), HS_STEP_W, e_k))
    th_p, psi_p = kirchhoff_kl(xs_st, ys_st, th_grid, lg_k)
    # the potential should be D rho_w theta plus a constant: compare its differences
    ref = interp(th_p, psi_p, 0.0195)
    worst = 0.0
    for i in range(1001):
        w = 19.5 + (84.8 - 19.5) * i / 1000
        dpsi = interp(th_p, psi_p, w / 1000) - ref
        worst = max(worst, abs(dpsi / HS_D - (w - 19.5)))
    print("HAMSTAD 2: Kirchhoff potential from the conductivity: largest error %.2g kg/m3 of equivalent moisture content"
          % worst)
    # the same material in both cases that take the transport from the conductivity, so that each
    # case folder is complete in itself
    text = hamstad2_text("HAMSTAD 2 material, conductivity", "given as lgKl(Theta_l) = lg(D dw/dp_l)",
                         function_lines("lgKl(Theta_l)", th_grid, lg_k))
    for case in ("Conductivity", "LiquidPressure"):
        write_material(os.path.join(HERE, "Hamstad2", case, "materials", "Hamstad2Conductivity_903.m6"), text)


if __name__ == "__main__":
    for d in ("EN15026", "Hamstad2/Diffusivity", "Hamstad2/Conductivity", "Hamstad2/LiquidPressure"):
        os.makedirs(os.path.join(HERE, d, "materials"), exist_ok=True)
    en15026()
    hamstad2()
    sys.exit(0)
