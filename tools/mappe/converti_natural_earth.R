#!/usr/bin/env Rscript
# Converts the Natural Earth 1:50m countries and coastline of Debian's r-cran-rnaturalearthdata into the text
# file of lon/lat rings that volpe_report draws the maps from. Run by hand, once, when the data change:
#
#   apt-get install r-base-core r-cran-sp r-cran-rnaturalearthdata
#   Rscript tools/mappe/converti_natural_earth.R src/map/report/dati/terre_50m.txt
#
# Only the area around the maps is kept (longitude -12..35, latitude 32..63); country rings are clipped to
# that box, coastlines keep the stretches that touch it. Output, one record a line, degrees with 2 decimals:
#   P <country> <lon,lat> ...   outer ring of a country's polygon
#   H <country> <lon,lat> ...   hole of the polygon before it
#   C <lon,lat> ...             a stretch of coastline
suppressMessages(library(sp))
suppressMessages(library(rnaturalearthdata))

args <- commandArgs(trailingOnly = TRUE)
out <- if (length(args) >= 1) args[1] else "terre_50m.txt"

box <- c(xmin = -12, xmax = 35, ymin = 32, ymax = 63)

# Sutherland-Hodgman clipping of a closed ring (matrix of lon, lat) against one edge of the box.
clip_edge <- function(p, inside, cut) {
    n <- nrow(p)
    if (n == 0) return(p)
    res <- matrix(numeric(0), ncol = 2)
    prev <- p[n, ]
    for (i in seq_len(n)) {
        cur <- p[i, ]
        if (inside(cur)) {
            if (!inside(prev)) res <- rbind(res, cut(prev, cur))
            res <- rbind(res, cur)
        } else if (inside(prev)) {
            res <- rbind(res, cut(prev, cur))
        }
        prev <- cur
    }
    res
}
at_x <- function(x) function(a, b) c(x, a[2] + (b[2] - a[2]) * (x - a[1]) / (b[1] - a[1]))
at_y <- function(y) function(a, b) c(a[1] + (b[1] - a[1]) * (y - a[2]) / (b[2] - a[2]), y)
clip_ring <- function(p) {
    p <- clip_edge(p, function(q) q[1] >= box["xmin"], at_x(box["xmin"]))
    p <- clip_edge(p, function(q) q[1] <= box["xmax"], at_x(box["xmax"]))
    p <- clip_edge(p, function(q) q[2] >= box["ymin"], at_y(box["ymin"]))
    p <- clip_edge(p, function(q) q[2] <= box["ymax"], at_y(box["ymax"]))
    p
}
touches_box <- function(p) {
    !(max(p[, 1]) < box["xmin"] || min(p[, 1]) > box["xmax"] ||
      max(p[, 2]) < box["ymin"] || min(p[, 2]) > box["ymax"])
}
# Drops points that repeat the one before them once rounded.
compact <- function(p) {
    p <- round(p, 2)
    if (nrow(p) < 2) return(p)
    keep <- c(TRUE, rowSums(abs(p[-1, , drop = FALSE] - p[-nrow(p), , drop = FALSE])) > 0)
    p[keep, , drop = FALSE]
}
fmt <- function(p) paste(sprintf("%.2f,%.2f", p[, 1], p[, 2]), collapse = " ")

lines_out <- c(
    "# Natural Earth 1:50m cultural (admin 0 countries) and physical (coastline) vectors, public domain,",
    "# as packaged in Debian's r-cran-rnaturalearthdata 0.1.0 (CC0). Converted by",
    "# tools/mappe/converti_natural_earth.R: longitude -12..35, latitude 32..63, degrees.",
    "# P <country> <lon,lat>... outer ring; H <country> <lon,lat>... hole; C <lon,lat>... coastline.")

countries <- countries50
for (k in seq_along(countries@polygons)) {
    for (poly in countries@polygons[[k]]@Polygons) {
        ring <- poly@coords
        if (!touches_box(ring)) next
        ring <- compact(clip_ring(ring))
        if (nrow(ring) < 3) next
        kind <- if (poly@hole) "H" else "P"
        lines_out <- c(lines_out, paste(kind, k, fmt(ring)))
    }
}

coast <- coastline50
for (l in coast@lines) {
    for (ln in l@Lines) {
        p <- ln@coords
        if (!touches_box(p)) next
        inside <- p[, 1] >= box["xmin"] & p[, 1] <= box["xmax"] & p[, 2] >= box["ymin"] & p[, 2] <= box["ymax"]
        # A point is kept when it or a neighbour lies inside the box, so every stretch reaches the edge.
        near <- inside | c(inside[-1], FALSE) | c(FALSE, inside[-length(inside)])
        runs <- rle(near)
        ends <- cumsum(runs$lengths)
        starts <- ends - runs$lengths + 1
        for (r in which(runs$values)) {
            seg <- compact(p[starts[r]:ends[r], , drop = FALSE])
            if (nrow(seg) >= 2) lines_out <- c(lines_out, paste("C", fmt(seg)))
        }
    }
}

con <- file(out, "wb")
writeLines(lines_out, con, sep = "\n")
close(con)
cat(out, ":", length(lines_out), "lines\n")
