package com.sdk.quorvel;

/** The class is there, but none of its methods. */
public final class Quorvel {}
