package com.quillomar.host;

/** The kits are 0xRRGGBB. */
public record Club(String name, int color, int keeperColor) {}
